C     **************************                                              
C     * TALAX 9.6 MAIN PROGRAM *                                              
C     **************************                                              
C     *** 2D PROBLEM SOLVED (GALERKIN METHOD) ***                             
C##############################################################################
C     MESSAGE 7                                                               #
C##############################################################################
      implicit double precision (a-h,o-z)
      parameter (neqnmx=  99)
      parameter (ndelmx=  20)
      parameter (nv0=0,nt0=0,nxgrid=0,nygrid=0)
C##############################################################################
C     NPGRID = number of P-grid lines                                         #
C##############################################################################
      PARAMETER (NPGRID = 2)          
C##############################################################################
C     NQGRID = number of Q-grid lines                                         #
C##############################################################################
      PARAMETER (NQGRID = 4)          
C##############################################################################
C     MESSAGE 25                                                              #
C##############################################################################
      PARAMETER (NEQN = 2)            
C        DIMENSIONS OF WORK ARRAYS                                            
C        SET TO 1 FOR AUTOMATIC ALLOCATION                                    
      PARAMETER (IRWK8Z=           1)
      PARAMETER (IIWK8Z=           1)
      PARAMETER (NXP8Z=101,NYP8Z=101,KDEG8Z=1,NBPT8Z=51)
C##############################################################################
C     MESSAGE 252                                                             #
C##############################################################################
      PARAMETER (NX = 10)             
      PARAMETER (NY = 10)             
      PARAMETER (NSAVE = 1)
      common/parm8z/ pi,R0    ,N     
      dimension vxy(2,nv0+1),iabc(3,nt0+1),iarc(nt0+1),xgrid(nxgrid+1),y       
     &grid(nygrid+1),ixarc(2),iyarc(2),pgrid(npgrid+1),qgrid(nqgrid+1),i       
     &parc(2),iqarc(2),xbd8z(nbpt8z,nt0+4),ybd8z(nbpt8z,nt0+4),xout8z(0:       
     &nx,0:ny),yout8z(0:nx,0:ny),inrg8z(0:nx,0:ny),xcross(100),ycross(10       
     &0),tout8z(0:nsave),xd0(ndelmx),yd0(ndelmx)                               
C      dimension xres8z(nxp8z),yres8z(nyp8z),ures8z(neqn,nxp8z,nyp8z)          
      allocatable iwrk8z(:),rwrk8z(:)                                          
C      dimension iwrk8z(iiwk8z),rwrk8z(irwk8z)                                 
      character*40 title                                                       
      logical plot,symm,fdiff,evcmpx,crankn,noupdt,adapt,nodist,fillin,e       
     &con8z,ncon8z,restrt,gridid                                               
      common/dqsv14/ sint8z(20),bint8z(20),slim8z(20),blim8z(20)               
      common/dqsv15/ evlr8z,ev0r,evli8z,ev0i,evcmpx                            
      common/dqsv16/ p8z,evr8z(50),evi8z(50)                                   
      common/dqsv19/ toler(neqnmx),adapt                                       
      common/dqsv22/ nxa8z,nya8z,ifgr8z,kd8z,nbp8z                             
      common/dqsv23/ work8z(nxp8z*nyp8z+6)                                     
      common/dqsv30/ econ8z,ncon8z                                             
      common/dqsv46/ eps8z,cgtl8z,npmx8z,itype,near8z                          
      common/dqsv63/ amin8z(3*neqnmx),amax8z(3*neqnmx)                         
      common/dqsv65/ intri,iotri                                               
      common/dqsv76/ mdim8z,nx18z,ny18z,xa,xb,ya,yb,uout(0:nx,0:ny,3,neq       
     &n,0:nsave)                                                               
      pi = 4.0*atan(1.d0)                                                      
      nxa8z = nxp8z                                                            
      nya8z = nyp8z                                                            
      nx18z = nx+1                                                             
      ny18z = ny+1                                                             
      mdim8z = 3                                                               
      kd8z = kdeg8z                                                            
      nbp8z = nbpt8z                                                           
C##############################################################################
C     MESSAGE 8                                                               #
C##############################################################################
      NPROB = 1                                                                
      NPROB =                                                                  
     & 2                                                                       
      do 78755 iprob=1,nprob                                                   
C##############################################################################
C     MESSAGE 174                                                             #
C##############################################################################
      R0     =                                                                 
     & 1.5                                                                     
C      Note: N      must be an integer.                                        
      N      =                                                                 
     & 3                                                                       
C        *******INITIAL TRIANGULATION OPTION                                   
      INTRI =          2                                                       
C        *******SET IOTRI = 1 TO DUMP FINAL TRIANGULATION TO FILE talax.tri    
      IOTRI = 0                                                                
C##############################################################################
C     MESSAGE 179                                                             #
C##############################################################################
      call dqsvwx(pgrid,npgrid,0)                                              
      call dqsvwx(qgrid,nqgrid,0)                                              
C        PGRID DEFINED                                                         
      PGRID(1) =                                                               
     & 0.0                                                                     
      PGRID(NPGRID) =                                                          
     & 1.0                                                                     
C        QGRID DEFINED                                                         
      QGRID(1) =                                                               
     & 0.0                                                                     
      QGRID(NQGRID) =                                                          
     & pi/2                                                                    
      call dqsvwx(pgrid,npgrid,1)                                              
      call dqsvwx(qgrid,nqgrid,1)                                              
C##############################################################################
C     MESSAGE 180                                                             #
C##############################################################################
      IPARC(1) =                                                               
     & 1                                                                       
      IPARC(2) =                                                               
     & 2                                                                       
      IQARC(1) =                                                               
     & -3                                                                      
      IQARC(2) =                                                               
     & 4                                                                       
C##############################################################################
C     MESSAGE 189                                                             #
C##############################################################################
      NTF =         24                                                         
C##############################################################################
C     MESSAGE 193                                                             #
C##############################################################################
      ISOLVE =          3                                                      
C##############################################################################
C     MESSAGE 194                                                             #
C##############################################################################
      IDEG =         -2                                                        
C        *******STEADY-STATE PROBLEM                                           
      itype = 1                                                                
      t0 = 0.0                                                                 
      dt = 1.0                                                                 
      crankn = .false.                                                         
      noupdt = .false.                                                         
C##############################################################################
C     MESSAGE 24                                                              #
C##############################################################################
      NSTEPS = 15                                                              
      NSTEPS =                                                                 
     & 20                                                                      
C##############################################################################
C     MESSAGE 201                                                             #
C##############################################################################
      SYMM = .FALSE.                                                           
C##############################################################################
C     MESSAGE 27                                                              #
C##############################################################################
      FDIFF = .FALSE.                                                          
C##############################################################################
C     MESSAGE 28                                                              #
C##############################################################################
      NINT =          1                                                        
C##############################################################################
C     MESSAGE 74                                                              #
C##############################################################################
      NBINT =          0                                                       
      ndel = 0                                                                 
C##############################################################################
C     MESSAGE 48                                                              #
C##############################################################################
      RESTRT = .TRUE.                                                          
C##############################################################################
C     MESSAGE 97                                                              #
C##############################################################################
      GRIDID = .FALSE.                                                         
C##############################################################################
C     MESSAGE 254                                                             #
C##############################################################################
C        defaults for xa,xb,ya,yb                                              
      call dqsvv   (pgrid,npgrid,qgrid,nqgrid,vxy,nv0,iarc,nt0,xa,xb,ya,       
     &yb)                                                                      
C        DEFINE XA,XB,YA,YB IMMEDIATELY BELOW:                                 
      call dqsvx2(nx,ny,xa,xb,ya,yb,hx8z,hy8z,xout8z,yout8z,npts8z)            
C        SOLUTION SAVED EVERY NOUT ITERATIONS                                  
      NOUT = NSTEPS                                                            
      call dqsvzz(ntf,ideg,isolve,symm,neqn,ii8z,ir8z)                         
      if (iiwk8z.gt.1) ii8z = iiwk8z                                           
      if (irwk8z.gt.1) ir8z = irwk8z                                           
C        *******allocate workspace                                             
      allocate (iwrk8z(ii8z),rwrk8z(ir8z))                                     
C        *******DRAW TRIANGULATION PLOTS (OVER                                 
C        *******RECTANGLE (XA,XB) x (YA,YB))?                                  
      PLOT = .TRUE.                                                            
C        *******call pde solver                                                
      call dqsv2x(pgrid, npgrid, qgrid, nqgrid, iparc, iqarc, vxy, nv0,        
     &iabc, nt0, iarc, restrt, gridid, neqn, ntf, ideg, isolve, nsteps,        
     &nout, t0, dt, plot, symm, fdiff, itype, nint, nbint, ndel, xd0, yd       
     &0, crankn, noupdt, xbd8z, ybd8z, nbd8z, xout8z, yout8z, uout, inrg       
     &8z, npts8z, ny, tout8z, nsave, iwrk8z, ii8z, rwrk8z, ir8z)               
      deallocate (iwrk8z,rwrk8z)                                               
C        *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED                     
C      IF (.NOT.NCON8Z) GO TO 78755                                            
C        *******read from restart file to array ures8z                         
C      call dqsvr2(1,xres8z,nxp8z,yres8z,nyp8z,ures8z,neqn)                    
C        *******write array ures8z back to restart file                        
C      call dqsvr2(2,xres8z,nxp8z,yres8z,nyp8z,ures8z,neqn)                    
C        *******call user-written postprocessor                                
      call postpr(tout8z,nsave,xout8z,yout8z,inrg8z,nx,ny,uout,neqn)           
C        *******SURFACE PLOT                                                   
C##############################################################################
C     MESSAGE 257                                                             #
C##############################################################################
      IVAR =          2                                                        
      ivara8z = mod(ivar-1,3)+1                                                
      ivarb8z = (ivar-1)/3+1                                                   
      ISET1 = 1                                                                
      ISET2 = NSAVE                                                            
      ISINC = 1                                                                
C##############################################################################
C     MESSAGE 127                                                             #
C##############################################################################
      VLON = 45.0                                                              
      VLAT = 45.0                                                              
C                                                                              
      alow = amin8z(ivar)                                                      
      ahigh = amax8z(ivar)                                                     
C##############################################################################
C     MESSAGE 126                                                             #
C##############################################################################
      UMIN = 0.0                                                               
      UMAX = 0.0                                                               
      UMIN =                                                                   
     & 0.0                                                                     
      UMAX =                                                                   
     & 1.0                                                                     
C##############################################################################
C     MESSAGE 59                                                              #
C##############################################################################
      TITLE = ' '                                                              
      TITLE = 'SURFACE                                 '                       
      call dqsvrx(tout8z,nsave,iset1,iset2,isinc)                              
      do 78756 is8z=iset1,iset2,isinc                                          
      call dqsvld(xout8z,yout8z,uout(0,0,ivara8z,ivarb8z,is8z),nx,ny,inr       
     &g8z,title,vlon,vlat,umin,umax,tout8z(is8z))                              
78756 continue                                                                 
C        *******CONTOUR PLOT                                                   
C##############################################################################
C     MESSAGE 257                                                             #
C##############################################################################
      IVAR =          4                                                        
      ivara8z = mod(ivar-1,3)+1                                                
      ivarb8z = (ivar-1)/3+1                                                   
      ISET1 = 1                                                                
      ISET2 = NSAVE                                                            
      ISINC = 1                                                                
C##############################################################################
C     MESSAGE 260                                                             #
C##############################################################################
      NODIST = .TRUE.                                                          
C                                                                              
      alow = amin8z(ivar)                                                      
      ahigh = amax8z(ivar)                                                     
C##############################################################################
C     MESSAGE 261                                                             #
C##############################################################################
      UMIN = 0.0                                                               
      UMAX = 0.0                                                               
C##############################################################################
C     MESSAGE 262                                                             #
C##############################################################################
      FILLIN = .FALSE.                                                         
C##############################################################################
C     MESSAGE 59                                                              #
C##############################################################################
      TITLE = ' '                                                              
      call dqsvrx(tout8z,nsave,iset1,iset2,isinc)                              
      do 78757 is8z=iset1,iset2,isinc                                          
      call dqsvlg(uout(0,0,ivara8z,ivarb8z,is8z),nx,ny,xa,ya,hx8z,hy8z,i       
     &nrg8z,xbd8z,ybd8z,nbd8z,title,umin,umax,nodist,fillin,tout8z(is8z)       
     &)                                                                        
78757 continue                                                                 
C        *******VECTOR FIELD PLOT                                              
C##############################################################################
C     MESSAGE 264                                                             #
C##############################################################################
      IVARX =          2                                                       
      IVARY =          3                                                       
      ivarxa8z = mod(ivarx-1,3)+1                                              
      ivarxb8z = (ivarx-1)/3+1                                                 
      ivarya8z = mod(ivary-1,3)+1                                              
      ivaryb8z = (ivary-1)/3+1                                                 
      ISET1 = 1                                                                
      ISET2 = NSAVE                                                            
      ISINC = 1                                                                
C##############################################################################
C     MESSAGE 260                                                             #
C##############################################################################
      NODIST = .FALSE.                                                         
C                                                                              
      a1mag = max(abs(amin8z(ivarx)),abs(amax8z(ivarx)))                       
      a2mag = max(abs(amin8z(ivary)),abs(amax8z(ivary)))                       
C##############################################################################
C     MESSAGE 267                                                             #
C##############################################################################
      VR1MAG = 0.0                                                             
      VR2MAG = 0.0                                                             
C##############################################################################
C     MESSAGE 59                                                              #
C##############################################################################
      TITLE = ' '                                                              
      TITLE = 'FLUX                                    '                       
      call dqsvrx(tout8z,nsave,iset1,iset2,isinc)                              
      do 78758 is8z=iset1,iset2,isinc                                          
      call dqsvla(uout(0,0,ivarxa8z,ivarxb8z,is8z),uout(0,0,ivarya8z,iva       
     &ryb8z,is8z),nx,ny,xa,ya,hx8z,hy8z,inrg8z,xbd8z,ybd8z,nbd8z,title,v       
     &r1mag,vr2mag,nodist,tout8z(is8z))                                        
78758 continue                                                                 
78755 continue                                                                 
      call endgks                                                              
      stop                                                                     
      end                                                                      
                                                                               
                                                                               
      subroutine tran8z(p,q,x,y)                                               
      implicit double precision (a-h,o-z)                                      
      common/parm8z/ pi,R0    ,N                                               
      x = p                                                                    
      y = q                                                                    
C##############################################################################
C     MESSAGE 178                                                             #
C##############################################################################
      X =                                                                      
     & (R0+p)*cos(q)                                                           
      Y =                                                                      
     & (R0+p)*sin(q)                                                           
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine xy8z(i8z,iarc8z,s,x,y,s0,sf)                                  
      implicit double precision (a-h,o-z)                                      
      common /dqsv66/ p1,pn,q1,qn,ip1,ip2,iq1,iq2                              
      x = 0.0                                                                  
      y = 0.0                                                                  
      if (iarc8z.eq.ip1) call tran8z(p1,s,x,y)                                 
      if (iarc8z.eq.ip2) call tran8z(pn,s,x,y)                                 
      if (iarc8z.eq.iq1) call tran8z(s,q1,x,y)                                 
      if (iarc8z.eq.iq2) call tran8z(s,qn,x,y)                                 
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine dis8z(x,y,ktri,triden,shape)                                  
      implicit double precision (a-h,o-z)                                      
      logical adapt                                                            
      common/parm8z/ pi,R0    ,N                                               
C##############################################################################
C     MESSAGE 190                                                             #
C##############################################################################
      TRIDEN = 1.0                                                             
      TRIDEN =                                                                 
     & 1.0+x                                                                   
C##############################################################################
C     MESSAGE 191                                                             #
C##############################################################################
      ADAPT = .TRUE.                                                           
C                                                                              
      EXAG = 1.5                                                               
      if (adapt) triden = dqsvgr2(x,y,triden**(1.0/exag))**exag                
C##############################################################################
C     MESSAGE 192                                                             #
C##############################################################################
      SHAPE = 1.0                                                              
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine pdes8z(yd8z,i8z,j8z,kint8z,idel8z,jdel8z,x,y,ktri,t)          
      implicit double precision (a-h,o-z)                                      
      parameter (neqnmx=  99)                                                  
      parameter (ndelmx=  20)                                                  
C        un8z(1,I),un8z(2,I),un8z(3,I) hold the (rarely used) values           
C        of UI,UIx,UIy from the previous iteration or time step                
      common/dqsv4/un8z(3,neqnmx),uu8z(3,neqnmx)                               
      common/dqsv17/normx,normy,iarc                                           
      double precision normx,normy,delamp(ndelmx,neqnmx)                       
      common/parm8z/ pi,R0    ,N                                               
      U  = uu8z(1, 1)                                                          
      Ux = uu8z(2, 1)                                                          
      Uy = uu8z(3, 1)                                                          
      Unorm = Ux*normx + Uy*normy                                              
      V  = uu8z(1, 2)                                                          
      Vx = uu8z(2, 2)                                                          
      Vy = uu8z(3, 2)                                                          
      Vnorm = Vx*normx + Vy*normy                                              
                          if (i8z.eq.0) then                                   
      yd8z = 0.0                                                               
C##############################################################################
C     MESSAGE 209                                                             #
C##############################################################################
C                                                  INTEGRAL DEFINED            
      if (kint8z.eq.    1) yd8z =                                              
     & U*V                                                                     
C##############################################################################
C     MESSAGE 213                                                             #
C##############################################################################
C                                                  BND. INTEGRAL1 DEFINED      
C     if (kint8z.eq.-1) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          else                                                 
C##############################################################################
C     MESSAGE 224                                                             #
C##############################################################################
                if (j8z.eq.0) then                                             
      yd8z = 0.0                                                               
C                                                  F1 DEFINED                  
      if (i8z.eq.    1) yd8z =                                                 
     & U*V                                                                     
C                                                  A1 DEFINED                  
      if (i8z.eq.    2) yd8z =                                                 
     & Ux                                                                      
C                                                  B1 DEFINED                  
      if (i8z.eq.    3) yd8z =                                                 
     & Uy                                                                      
C                                                  F2 DEFINED                  
      if (i8z.eq.    4) yd8z =                                                 
     & -V                                                                      
C                                                  A2 DEFINED                  
      if (i8z.eq.    5) yd8z =                                                 
     & Vx                                                                      
C                                                  B2 DEFINED                  
      if (i8z.eq.    6) yd8z =                                                 
     & Vy                                                                      
                else                                                           
C                                                  F1.U DEFINED                
      if (i8z.eq.    1.and.j8z.eq.    1) yd8z =                                
     & V                                                                       
C                                                  F1.Ux DEFINED               
C     if (i8z.eq.    1.and.j8z.eq.    2) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F1.Uy DEFINED               
C     if (i8z.eq.    1.and.j8z.eq.    3) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A1.U DEFINED                
C     if (i8z.eq.    2.and.j8z.eq.    1) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A1.Ux DEFINED               
      if (i8z.eq.    2.and.j8z.eq.    2) yd8z =                                
     & 1.0                                                                     
C                                                  A1.Uy DEFINED               
C     if (i8z.eq.    2.and.j8z.eq.    3) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  B1.U DEFINED                
C     if (i8z.eq.    3.and.j8z.eq.    1) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  B1.Ux DEFINED               
C     if (i8z.eq.    3.and.j8z.eq.    2) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  B1.Uy DEFINED               
      if (i8z.eq.    3.and.j8z.eq.    3) yd8z =                                
     & 1.0                                                                     
C                                                  F1.V DEFINED                
      if (i8z.eq.    1.and.j8z.eq.    4) yd8z =                                
     & U                                                                       
C                                                  F1.Vx DEFINED               
C     if (i8z.eq.    1.and.j8z.eq.    5) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F1.Vy DEFINED               
C     if (i8z.eq.    1.and.j8z.eq.    6) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A1.V DEFINED                
C     if (i8z.eq.    2.and.j8z.eq.    4) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A1.Vx DEFINED               
C     if (i8z.eq.    2.and.j8z.eq.    5) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A1.Vy DEFINED               
C     if (i8z.eq.    2.and.j8z.eq.    6) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  B1.V DEFINED                
C     if (i8z.eq.    3.and.j8z.eq.    4) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  B1.Vx DEFINED               
C     if (i8z.eq.    3.and.j8z.eq.    5) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  B1.Vy DEFINED               
C     if (i8z.eq.    3.and.j8z.eq.    6) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F2.U DEFINED                
      if (i8z.eq.    4.and.j8z.eq.    1) yd8z =                                
     & -1.0                                                                    
C                                                  F2.Ux DEFINED               
C     if (i8z.eq.    4.and.j8z.eq.    2) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F2.Uy DEFINED               
C     if (i8z.eq.    4.and.j8z.eq.    3) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A2.U DEFINED                
C     if (i8z.eq.    5.and.j8z.eq.    1) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A2.Ux DEFINED               
C     if (i8z.eq.    5.and.j8z.eq.    2) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A2.Uy DEFINED               
C     if (i8z.eq.    5.and.j8z.eq.    3) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  B2.U DEFINED                
C     if (i8z.eq.    6.and.j8z.eq.    1) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  B2.Ux DEFINED               
C     if (i8z.eq.    6.and.j8z.eq.    2) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  B2.Uy DEFINED               
C     if (i8z.eq.    6.and.j8z.eq.    3) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F2.V DEFINED                
C     if (i8z.eq.    4.and.j8z.eq.    4) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F2.Vx DEFINED               
C     if (i8z.eq.    4.and.j8z.eq.    5) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F2.Vy DEFINED               
C     if (i8z.eq.    4.and.j8z.eq.    6) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A2.V DEFINED                
C     if (i8z.eq.    5.and.j8z.eq.    4) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A2.Vx DEFINED               
      if (i8z.eq.    5.and.j8z.eq.    5) yd8z =                                
     & 1.0                                                                     
C                                                  A2.Vy DEFINED               
C     if (i8z.eq.    5.and.j8z.eq.    6) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  B2.V DEFINED                
C     if (i8z.eq.    6.and.j8z.eq.    4) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  B2.Vx DEFINED               
C     if (i8z.eq.    6.and.j8z.eq.    5) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  B2.Vy DEFINED               
      if (i8z.eq.    6.and.j8z.eq.    6) yd8z =                                
     & 1.0                                                                     
                endif                                                          
                          endif                                                
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function u8z(i8z,x,y,ktri,t0)                                            
      implicit double precision (a-h,o-z)                                      
      common/parm8z/ pi,R0    ,N                                               
      u8z = 0.0                                                                
C##############################################################################
C     MESSAGE 232                                                             #
C##############################################################################
C                                                  U0 DEFINED                  
      if (i8z.eq.    1) u8z =                                                  
     & 1.0                                                                     
C                                                  V0 DEFINED                  
      if (i8z.eq.    2) u8z =                                                  
     & 2.0                                                                     
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function fb8z(i8z,iarc8z,ktri,s,x,y,t)                                   
      implicit double precision (a-h,o-z)                                      
      common/parm8z/ pi,R0    ,N                                               
      fb8z = 0.0                                                               
C##############################################################################
C     MESSAGE 235                                                             #
C##############################################################################
      IARC =         -3                                                        
                if (iarc8z.eq.iarc) then                                       
C##############################################################################
C     MESSAGE 237                                                             #
C##############################################################################
C                                                  FB1 DEFINED                 
      if (i8z.eq.    1) fb8z =                                                 
     & 0.0                                                                     
C                                                  FB2 DEFINED                 
      if (i8z.eq.    2) fb8z =                                                 
     & 1.0                                                                     
                endif                                                          
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine gb8z(gd8z,i8z,j8z,iarc8z,ktri,s,x,y,t)                        
      implicit double precision (a-h,o-z)                                      
      parameter (neqnmx=  99)                                                  
C        un8z(1,I),un8z(2,I),un8z(3,I) hold the (rarely used) values           
C        of UI,UIx,UIy from the previous iteration or time step.               
C        (normx,normy) is the (rarely used) unit outward normal vector         
      common/dqsv4/un8z(3,neqnmx),uu8z(neqnmx,3)                               
      common/dqsv17/normx,normy,ibarc8z                                        
      common/dqsv49/bign8z                                                     
      double precision normx,normy                                             
      common/parm8z/ pi,R0    ,N                                               
      zero(f8z) = bign8z*f8z                                                   
      U  = uu8z( 1,1)                                                          
      Ux = uu8z( 1,2)                                                          
      Uy = uu8z( 1,3)                                                          
      V  = uu8z( 2,1)                                                          
      Vx = uu8z( 2,2)                                                          
      Vy = uu8z( 2,3)                                                          
      if (j8z.eq.0) gd8z = 0.0                                                 
C##############################################################################
C     MESSAGE 242                                                             #
C##############################################################################
      IARC =          1                                                        
                if (iarc8z.eq.iarc) then                                       
C##############################################################################
C     MESSAGE 244                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  GB1 DEFINED                 
      if (i8z.eq.    1) gd8z =                                                 
     & Unorm                                                                   
C                                                  GB2 DEFINED                 
      if (i8z.eq.    2) gd8z =                                                 
     & Vnorm                                                                   
                          else                                                 
C                                                  GB1.U DEFINED               
C     if (i8z.eq.    1.and.j8z.eq.    1) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB1.Ux DEFINED              
C     if (i8z.eq.    1.and.j8z.eq.  101) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB1.Uy DEFINED              
C     if (i8z.eq.    1.and.j8z.eq.  201) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB1.V DEFINED               
C     if (i8z.eq.    1.and.j8z.eq.    2) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB1.Vx DEFINED              
C     if (i8z.eq.    1.and.j8z.eq.  102) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB1.Vy DEFINED              
C     if (i8z.eq.    1.and.j8z.eq.  202) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB2.U DEFINED               
C     if (i8z.eq.    2.and.j8z.eq.    1) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB2.Ux DEFINED              
C     if (i8z.eq.    2.and.j8z.eq.  101) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB2.Uy DEFINED              
C     if (i8z.eq.    2.and.j8z.eq.  201) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB2.V DEFINED               
C     if (i8z.eq.    2.and.j8z.eq.    2) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB2.Vx DEFINED              
C     if (i8z.eq.    2.and.j8z.eq.  102) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB2.Vy DEFINED              
C     if (i8z.eq.    2.and.j8z.eq.  202) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          endif                                                
                endif                                                          
C##############################################################################
C     MESSAGE 242                                                             #
C##############################################################################
      IARC =          4                                                        
                if (iarc8z.eq.iarc) then                                       
C##############################################################################
C     MESSAGE 244                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  GB1 DEFINED                 
      if (i8z.eq.    1) gd8z =                                                 
     & U-1.0                                                                   
C                                                  GB2 DEFINED                 
      if (i8z.eq.    2) gd8z =                                                 
     & V                                                                       
                          else                                                 
C                                                  GB1.U DEFINED               
C     if (i8z.eq.    1.and.j8z.eq.    1) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB1.Ux DEFINED              
C     if (i8z.eq.    1.and.j8z.eq.  101) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB1.Uy DEFINED              
C     if (i8z.eq.    1.and.j8z.eq.  201) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB1.V DEFINED               
C     if (i8z.eq.    1.and.j8z.eq.    2) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB1.Vx DEFINED              
C     if (i8z.eq.    1.and.j8z.eq.  102) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB1.Vy DEFINED              
C     if (i8z.eq.    1.and.j8z.eq.  202) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB2.U DEFINED               
C     if (i8z.eq.    2.and.j8z.eq.    1) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB2.Ux DEFINED              
C     if (i8z.eq.    2.and.j8z.eq.  101) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB2.Uy DEFINED              
C     if (i8z.eq.    2.and.j8z.eq.  201) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB2.V DEFINED               
C     if (i8z.eq.    2.and.j8z.eq.    2) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB2.Vx DEFINED              
C     if (i8z.eq.    2.and.j8z.eq.  102) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB2.Vy DEFINED              
C     if (i8z.eq.    2.and.j8z.eq.  202) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          endif                                                
                endif                                                          
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine pmod8z(x,y,ktri,t,a,b)                                        
      implicit double precision (a-h,o-z)                                      
      parameter (neqnmx=  99)                                                  
      common/dqsv4/un8z(3,neqnmx),uu8z(3,neqnmx)                               
      common/dqsv6/upr8z(3,neqnmx),uab8z(3,neqnmx)                             
      common/dqsv9/uprint(neqnmx),aprint(neqnmx),bprint(neqnmx)                
      common/dqsv14/sint(20),bint(20),slim8z(20),blim8z(20)                    
      common/parm8z/ pi,R0    ,N                                               
      U  = uu8z(1, 1)                                                          
      Ux = uu8z(2, 1)                                                          
      Uy = uu8z(3, 1)                                                          
      a1 = upr8z(2, 1)                                                         
      b1 = upr8z(3, 1)                                                         
      V  = uu8z(1, 2)                                                          
      Vx = uu8z(2, 2)                                                          
      Vy = uu8z(3, 2)                                                          
      a2 = upr8z(2, 2)                                                         
      b2 = upr8z(3, 2)                                                         
C##############################################################################
C     MESSAGE 249                                                             #
C##############################################################################
C        DEFINE UPRINT(*),APRINT(*),BPRINT(*) HERE:                            
      return                                                                   
      end                                                                      
C        dummy routines                                                        
      function axis8z(i8z,x,y,z,ical8z)                                        
      implicit double precision (a-h,o-z)                                      
      axis8z = 0                                                               
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine postpr(tout,nsave,xout,yout,inrg,nx,ny,uout,neqn)             
      implicit double precision (a-h,o-z)                                      
      dimension xout(0:nx,0:ny),yout(0:nx,0:ny),tout(0:nsave)                  
      dimension inrg(0:nx,0:ny),uout(0:nx,0:ny,3,neqn,0:nsave)                 
      common/parm8z/ pi,R0    ,N                                               
      common /dqsv27/ itask,npes,icomm                                         
      common /dqsv46/ eps8z,cgtl8z,npmx8z,itype,near8z                         
      data lun,lud/0,47/                                                       
      if (itask.gt.0) return                                                   
C     UOUT(I,J,IDER,IEQ,L) = U_IEQ, if IDER=1                                  
C                            A_IEQ, if IDER=2                                  
C                            B_IEQ, if IDER=3                                  
C       (possibly as modified by UPRINT,..)                                    
C       at the point (XOUT(I,J) , YOUT(I,J))                                   
C       at time/iteration TOUT(L).                                             
C     INRG(I,J) = 1 if this point is in R                                      
C               = 0 otherwise                                                  
C       ******* ADD POSTPROCESSING CODE HERE:                                  
C       IN THE EXAMPLE BELOW, MATLAB PLOTFILES talax.m,                        
C      talax.rdm CREATED (REMOVE C! COMMENTS TO ACTIVATE)                      
C!      if (lun.eq.0) then                                                     
C!         lun = 46                                                            
C!         open (lun,file='talax.m')                                           
C!         open (lud,file='talax.rdm')                                         
C!         write (lun,*) 'fid = fopen(''talax.rdm'');'                         
C!      endif                                                                  
C!      do 78753 l=0,nsave                                                     
C!         if (tout(l).ne.dqsvlx(2)) nsave0 = l                                
C!78753 continue                                                               
C!      write (lud,78754) nsave0                                               
C!      write (lud,78754) neqn                                                 
C!      write (lud,78754) nx                                                   
C!      write (lud,78754) ny                                                   
C!78754 format (i8)                                                            
C!      do 78756 i=0,nx                                                        
C!      do 78755 j=0,ny                                                        
C!         write (lud,78762) xout(i,j),yout(i,j)                               
C!78755 continue                                                               
C!78756 continue                                                               
C!      do 78761 l=0,nsave0                                                    
C!         write (lud,78762) tout(l)                                           
C!         do 78760 ieq=1,neqn                                                 
C!         do 78759 ider=1,3                                                   
C!         do 78758 i=0,nx                                                     
C!         do 78757 j=0,ny                                                     
C!            if (inrg(i,j).eq.1) then                                         
C!               write (lud,78762) uout(i,j,ider,ieq,l)                        
C!            else                                                             
C!               write (lud,78763)                                             
C!            endif                                                            
C!78757    continue                                                            
C!78758    continue                                                            
C!78759    continue                                                            
C!78760    continue                                                            
C!78761 continue                                                               
C!78762 format (e16.8)                                                         
C!78763 format ('NaN')                                                         
C       ******* WRITE talax.m                                                  
C!      call mqsv2dg(itype,lun)                                                
      return                                                                   
      end                                                                      
      subroutine usr8zq                                                        
      end                                                                      
