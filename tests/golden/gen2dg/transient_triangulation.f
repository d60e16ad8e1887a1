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
      parameter (nxgrid=0,nygrid=0,npgrid=0,nqgrid=0)
C##############################################################################
C     NV0 = number of vertices in initial triangulation                       #
C##############################################################################
      PARAMETER (NV0 = 5)             
C##############################################################################
C     NT0 = number of triangles in initial triangulation                      #
C##############################################################################
      PARAMETER (NT0 = 3)             
C##############################################################################
C     MESSAGE 25                                                              #
C##############################################################################
      PARAMETER (NEQN = 4)            
C        DIMENSIONS OF WORK ARRAYS                                            
C        SET TO 1 FOR AUTOMATIC ALLOCATION                                    
      PARAMETER (IRWK8Z=           1)
      PARAMETER (IIWK8Z=           1)
      PARAMETER (NXP8Z=101,NYP8Z=101,KDEG8Z=1,NBPT8Z=51)
C##############################################################################
C     MESSAGE 252                                                             #
C##############################################################################
      PARAMETER (NX = 6)              
      PARAMETER (NY = 6)              
C##############################################################################
C     MESSAGE 53                                                              #
C##############################################################################
      PARAMETER (NSAVE = 10)          
      common/parm8z/ pi,D     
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
      do 78755 iprob=1,nprob                                                   
C##############################################################################
C     MESSAGE 174                                                             #
C##############################################################################
      D      =                                                                 
     & 0.1                                                                     
C        *******INITIAL TRIANGULATION OPTION                                   
      INTRI =          3                                                       
C        *******SET IOTRI = 1 TO DUMP FINAL TRIANGULATION TO FILE talax.tri    
      IOTRI = 0                                                                
C##############################################################################
C     MESSAGE 181                                                             #
C##############################################################################
      call dqsvwx(vxy,2*nv0,0)                                                 
C                                                                              
      VXY(1,1) =                                                               
     & 0.0                                                                     
      VXY(2,1) =                                                               
     & 0.0                                                                     
C                                                                              
      VXY(1,2) =                                                               
     & 1.0                                                                     
      VXY(2,2) =                                                               
     & 0.0                                                                     
C                                                                              
C                                                                              
      VXY(1,4) =                                                               
     & 0.0                                                                     
      VXY(2,4) =                                                               
     & 1.0                                                                     
C                                                                              
      VXY(1,5) =                                                               
     & 0.5                                                                     
      VXY(2,5) =                                                               
     & 0.5                                                                     
C##############################################################################
C     MESSAGE 182                                                             #
C##############################################################################
C                                                                              
      IABC(1,1) =                                                              
     & 1                                                                       
      IABC(2,1) =                                                              
     & 2                                                                       
      IABC(3,1) =                                                              
     & 5                                                                       
      IARC(1) =                                                                
     & -1                                                                      
C                                                                              
      IABC(1,2) =                                                              
     & 2                                                                       
      IABC(2,2) =                                                              
     & 3                                                                       
      IABC(3,2) =                                                              
     & 5                                                                       
      IARC(2) =                                                                
     & 1                                                                       
C                                                                              
      IABC(1,3) =                                                              
     & 3                                                                       
      IABC(2,3) =                                                              
     & 4                                                                       
      IABC(3,3) =                                                              
     & 5                                                                       
      IARC(3) =                                                                
     & 2                                                                       
      call dqsvu(vxy,nv0,iabc,iarc,nt0)                                        
C##############################################################################
C     MESSAGE 189                                                             #
C##############################################################################
      NTF =         12                                                         
C##############################################################################
C     MESSAGE 193                                                             #
C##############################################################################
      ISOLVE =          1                                                      
C##############################################################################
C     MESSAGE 194                                                             #
C##############################################################################
      IDEG =          3                                                        
C        *******TIME-DEPENDENT PROBLEM                                         
      itype = 2                                                                
C##############################################################################
C     MESSAGE 17                                                              #
C##############################################################################
      T0 = 0.0                                                                 
      TF =                                                                     
     & 1.0                                                                     
C##############################################################################
C     MESSAGE 19                                                              #
C##############################################################################
      ADAPT = .TRUE.                                                           
      TOLER(1) = 0.01                                                          
      NOUPDT = .FALSE.                                                         
C##############################################################################
C     MESSAGE 21                                                              #
C##############################################################################
      NSTEPS =                                                                 
     & 20                                                                      
      dt = (tf-t0)/max(nsteps,1)                                               
C##############################################################################
C     MESSAGE 65                                                              #
C##############################################################################
      CRANKN = .TRUE.                                                          
C##############################################################################
C     MESSAGE 207                                                             #
C##############################################################################
      SYMM = .FALSE.                                                           
C##############################################################################
C     MESSAGE 27                                                              #
C##############################################################################
      FDIFF = .TRUE.                                                           
C##############################################################################
C     MESSAGE 28                                                              #
C##############################################################################
      NINT =          2                                                        
C##############################################################################
C     MESSAGE 74                                                              #
C##############################################################################
      NBINT =          1                                                       
C##############################################################################
C     MESSAGE 217                                                             #
C##############################################################################
      NDEL =          2                                                        
C                                                                              
      XD0(1) =                                                                 
     & 0.3                                                                     
      YD0(1) =                                                                 
     & 0.3                                                                     
C                                                                              
      XD0(2) =                                                                 
     & 0.6                                                                     
      YD0(2) =                                                                 
     & 0.6                                                                     
C##############################################################################
C     MESSAGE 48                                                              #
C##############################################################################
      RESTRT = .FALSE.                                                         
C     GRIDID = .FALSE. IF FINITE ELEMENT GRID CHANGES BETWEEN DUMP, RESTART    
      GRIDID = .TRUE.                                                          
C##############################################################################
C     MESSAGE 254                                                             #
C##############################################################################
C        defaults for xa,xb,ya,yb                                              
      call dqsvv   (xgrid,nxgrid,ygrid,nygrid,vxy,nv0,iarc,nt0,xa,xb,ya,       
     &yb)                                                                      
C        DEFINE XA,XB,YA,YB IMMEDIATELY BELOW:                                 
      call dqsvx2(nx,ny,xa,xb,ya,yb,hx8z,hy8z,xout8z,yout8z,npts8z)            
      call dqsvzz(ntf,ideg,isolve,symm,neqn,ii8z,ir8z)                         
      if (iiwk8z.gt.1) ii8z = iiwk8z                                           
      if (irwk8z.gt.1) ir8z = irwk8z                                           
C        *******allocate workspace                                             
      allocate (iwrk8z(ii8z),rwrk8z(ir8z))                                     
C        *******DRAW TRIANGULATION PLOTS (OVER                                 
C        *******RECTANGLE (XA,XB) x (YA,YB))?                                  
      PLOT = .TRUE.                                                            
C        *******call pde solver                                                
      call dqsv2x(xgrid, nxgrid, ygrid, nygrid, ixarc, iyarc, vxy, nv0,        
     &iabc, nt0, iarc, restrt, gridid, neqn, ntf, ideg, isolve, nsteps,        
     &nout, t0, dt, plot, symm, fdiff, itype, nint, nbint, ndel, xd0, yd       
     &0, crankn, noupdt, xbd8z, ybd8z, nbd8z, xout8z, yout8z, uout, inrg       
     &8z, npts8z, ny, tout8z, nsave, iwrk8z, ii8z, rwrk8z, ir8z)               
      deallocate (iwrk8z,rwrk8z)                                               
C        *******read from restart file to array ures8z                         
C      call dqsvr2(1,xres8z,nxp8z,yres8z,nyp8z,ures8z,neqn)                    
C        *******write array ures8z back to restart file                        
C      call dqsvr2(2,xres8z,nxp8z,yres8z,nyp8z,ures8z,neqn)                    
C        *******call user-written postprocessor                                
      call postpr(tout8z,nsave,xout8z,yout8z,inrg8z,nx,ny,uout,neqn)           
C        *******1D CROSS-SECTION PLOTS                                         
C##############################################################################
C     MESSAGE 259                                                             #
C##############################################################################
      IVAR =          1                                                        
C        X IS VARIABLE                                                         
      ics8z = 1                                                                
C##############################################################################
C     MESSAGE 269                                                             #
C##############################################################################
      NYVALS =          1                                                      
      YCROSS(1) =                                                              
     & 0.5                                                                     
C##############################################################################
C     MESSAGE 123                                                             #
C##############################################################################
      ISET1 = 0                                                                
      ISET2 = NSAVE                                                            
      ISINC = 1                                                                
C                                                                              
      alow = amin8z(ivar)                                                      
      ahigh = amax8z(ivar)                                                     
C##############################################################################
C     MESSAGE 126                                                             #
C##############################################################################
      UMIN = 0.0                                                               
      UMAX = 0.0                                                               
C##############################################################################
C     MESSAGE 59                                                              #
C##############################################################################
      TITLE = ' '                                                              
      TITLE = 'T-PLOT                                  '                       
      call dqsvrx(tout8z,nsave,iset1,iset2,isinc)                              
      do 78757 is8z=iset1,iset2,isinc                                          
      do 78756 jyv8z=1,nyvals                                                  
      call dqsvzx(ycross(jyv8z),ya,yb,ny,jy8z)                                 
      call dqsvlp(ics8z,ivar,tout8z,nsave,xout8z,yout8z,inrg8z,nx,ny,uou       
     &t,neqn,title,umin,umax,ix8z,jy8z,is8z)                                   
78756 continue                                                                 
78757 continue                                                                 
C        *******1D CROSS-SECTION PLOTS                                         
C##############################################################################
C     MESSAGE 259                                                             #
C##############################################################################
      IVAR =          2                                                        
C        T IS VARIABLE                                                         
      ics8z = 3                                                                
C##############################################################################
C     MESSAGE 271                                                             #
C##############################################################################
      NXVALS =          2                                                      
      XCROSS(1) =                                                              
     & 0.25                                                                    
      XCROSS(2) =                                                              
     & 0.75                                                                    
      NYVALS =          1                                                      
      YCROSS(1) =                                                              
     & 0.5                                                                     
C                                                                              
      alow = amin8z(ivar)                                                      
      ahigh = amax8z(ivar)                                                     
C##############################################################################
C     MESSAGE 126                                                             #
C##############################################################################
      UMIN = 0.0                                                               
      UMAX = 0.0                                                               
C##############################################################################
C     MESSAGE 59                                                              #
C##############################################################################
      TITLE = ' '                                                              
      is8z = 0                                                                 
      do 78759 ixv8z=1,nxvals                                                  
      do 78758 jyv8z=1,nyvals                                                  
      call dqsvzx(xcross(ixv8z),xa,xb,nx,ix8z)                                 
      call dqsvzx(ycross(jyv8z),ya,yb,ny,jy8z)                                 
      call dqsvlp(ics8z,ivar,tout8z,nsave,xout8z,yout8z,inrg8z,nx,ny,uou       
     &t,neqn,title,umin,umax,ix8z,jy8z,is8z)                                   
78758 continue                                                                 
78759 continue                                                                 
C        *******STRESS FIELD PLOT                                              
C##############################################################################
C     MESSAGE 274                                                             #
C##############################################################################
      IVAR11 =          1                                                      
      IVAR22 =          4                                                      
      IVAR12 =          7                                                      
      ivar11a8z = mod(ivar11-1,3)+1                                            
      ivar11b8z = (ivar11-1)/3+1                                               
      ivar22a8z = mod(ivar22-1,3)+1                                            
      ivar22b8z = (ivar22-1)/3+1                                               
      ivar12a8z = mod(ivar12-1,3)+1                                            
      ivar12b8z = (ivar12-1)/3+1                                               
C##############################################################################
C     MESSAGE 123                                                             #
C##############################################################################
      ISET1 = 0                                                                
      ISET2 = NSAVE                                                            
      ISINC = 1                                                                
C##############################################################################
C     MESSAGE 260                                                             #
C##############################################################################
      NODIST = .TRUE.                                                          
C                                                                              
      a11m8z = max(abs(amin8z(ivar11)),abs(amax8z(ivar11)))                    
      a22m8z = max(abs(amin8z(ivar22)),abs(amax8z(ivar22)))                    
      a12m8z = max(abs(amin8z(ivar12)),abs(amax8z(ivar12)))                    
      astrmx = max(a11m8z,a22m8z)+a12m8z                                       
C##############################################################################
C     MESSAGE 275                                                             #
C##############################################################################
      STRMAX = 0.0                                                             
C##############################################################################
C     MESSAGE 59                                                              #
C##############################################################################
      TITLE = ' '                                                              
      TITLE = 'STRESS                                  '                       
      call dqsvrx(tout8z,nsave,iset1,iset2,isinc)                              
      do 78760 is8z=iset1,iset2,isinc                                          
      call dqsvlb(uout(0,0,ivar11a8z,ivar11b8z,is8z),uout(0,0,ivar22a8z,       
     &ivar22b8z,is8z),uout(0,0,ivar12a8z,ivar12b8z,is8z),nx,ny,xa,ya,hx8       
     &z,hy8z,inrg8z,xbd8z,ybd8z,nbd8z,title,nodist,strmax,tout8z(is8z))        
78760 continue                                                                 
78755 continue                                                                 
      call endgks                                                              
      stop                                                                     
      end                                                                      
                                                                               
                                                                               
      subroutine tran8z(p,q,x,y)                                               
      implicit double precision (a-h,o-z)                                      
      x = p                                                                    
      y = q                                                                    
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine xy8z(i8z,iarc8z,s,x,y,s0,sf)                                  
      implicit double precision (a-h,o-z)                                      
      dimension pxy(2,1000)                                                    
      common/parm8z/ pi,D                                                      
      x = 0.0                                                                  
      y = 0.0                                                                  
C##############################################################################
C     MESSAGE 184                                                             #
C##############################################################################
      IARC =          1                                                        
                if (iarc8z.eq.iarc) then                                       
C##############################################################################
C     MESSAGE 186                                                             #
C##############################################################################
           if (i8z.eq.0) then                                                  
      S0 =                                                                     
     & 0.0                                                                     
      SF =                                                                     
     & pi/2                                                                    
           else                                                                
      X =                                                                      
     & cos(s)                                                                  
      Y =                                                                      
     & sin(s)                                                                  
           endif                                                               
                endif                                                          
C##############################################################################
C     MESSAGE 184                                                             #
C##############################################################################
      IARC =          2                                                        
                if (iarc8z.eq.iarc) then                                       
C##############################################################################
C     MESSAGE 187                                                             #
C##############################################################################
           if (i8z.eq.1) then                                                  
      NPTS =          3                                                        
C                                                                              
      PXY(1,1) =                                                               
     & 1.0                                                                     
      PXY(2,1) =                                                               
     & 0.0                                                                     
C                                                                              
      PXY(1,2) =                                                               
     & 0.5                                                                     
      PXY(2,2) =                                                               
     & 0.5                                                                     
C                                                                              
      PXY(1,3) =                                                               
     & 0.0                                                                     
      PXY(2,3) =                                                               
     & 1.0                                                                     
      call dqsvw(npts, pxy, s, x, y)                                           
           endif                                                               
                endif                                                          
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine dis8z(x,y,ktri,triden,shape)                                  
      implicit double precision (a-h,o-z)                                      
      logical adapt                                                            
      common/parm8z/ pi,D                                                      
C##############################################################################
C     MESSAGE 190                                                             #
C##############################################################################
      TRIDEN = 1.0                                                             
C##############################################################################
C     MESSAGE 191                                                             #
C##############################################################################
      ADAPT = .FALSE.                                                          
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
      common/parm8z/ pi,D                                                      
      U1  = uu8z(1, 1)                                                         
      U1x = uu8z(2, 1)                                                         
      U1y = uu8z(3, 1)                                                         
      U1norm = U1x*normx + U1y*normy                                           
      U2  = uu8z(1, 2)                                                         
      U2x = uu8z(2, 2)                                                         
      U2y = uu8z(3, 2)                                                         
      U2norm = U2x*normx + U2y*normy                                           
      U3  = uu8z(1, 3)                                                         
      U3x = uu8z(2, 3)                                                         
      U3y = uu8z(3, 3)                                                         
      U3norm = U3x*normx + U3y*normy                                           
      U4  = uu8z(1, 4)                                                         
      U4x = uu8z(2, 4)                                                         
      U4y = uu8z(3, 4)                                                         
      U4norm = U4x*normx + U4y*normy                                           
                          if (i8z.eq.0) then                                   
      yd8z = 0.0                                                               
C##############################################################################
C     MESSAGE 211                                                             #
C##############################################################################
C                                                  INTEGRAL1 DEFINED           
      if (kint8z.eq.    1) yd8z =                                              
     & 1.0                                                                     
C                                                  INTEGRAL2 DEFINED           
      if (kint8z.eq.    2) yd8z =                                              
     & U1                                                                      
C##############################################################################
C     MESSAGE 215                                                             #
C##############################################################################
C                                                  BND. INTEGRAL DEFINED       
      if (kint8z.eq.   -1) yd8z =                                              
     & U2                                                                      
                if (kint8z.eq.0) then                                          
C##############################################################################
C     MESSAGE 218                                                             #
C##############################################################################
C                                                                              
      DELAMP(1,1) =                                                            
     & 1.0                                                                     
      DELAMP(2,1) =                                                            
     & 2.0                                                                     
C                                                                              
      DELAMP(1,2) =                                                            
     & 0.0                                                                     
      DELAMP(2,2) =                                                            
     & 0.0                                                                     
C                                                                              
      DELAMP(1,3) =                                                            
     & 0.0                                                                     
      DELAMP(2,3) =                                                            
     & 0.0                                                                     
C                                                                              
      DELAMP(1,4) =                                                            
     & 0.0                                                                     
      DELAMP(2,4) =                                                            
     & 0.0                                                                     
      yd8z = delamp(idel8z,jdel8z)                                             
                endif                                                          
                          else                                                 
C##############################################################################
C     MESSAGE 230                                                             #
C##############################################################################
                if (j8z.eq.0) then                                             
      yd8z = 0.0                                                               
C                                                  C(1,1) DEFINED              
      if (i8z.eq. -101) yd8z =                                                 
     & 1.0                                                                     
C                                                  C(1,2) DEFINED              
C     if (i8z.eq. -102) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(1,3) DEFINED              
C     if (i8z.eq. -103) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(1,4) DEFINED              
C     if (i8z.eq. -104) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F1 DEFINED                  
      if (i8z.eq.    1) yd8z =                                                 
     & D*U1                                                                    
C                                                  A1 DEFINED                  
      if (i8z.eq.    2) yd8z =                                                 
     & U1x                                                                     
C                                                  B1 DEFINED                  
      if (i8z.eq.    3) yd8z =                                                 
     & U1y                                                                     
C                                                  C(2,1) DEFINED              
C     if (i8z.eq. -201) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(2,2) DEFINED              
      if (i8z.eq. -202) yd8z =                                                 
     & 1.0                                                                     
C                                                  C(2,3) DEFINED              
C     if (i8z.eq. -203) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(2,4) DEFINED              
C     if (i8z.eq. -204) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F2 DEFINED                  
C     if (i8z.eq.    4) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A2 DEFINED                  
      if (i8z.eq.    5) yd8z =                                                 
     & U2x                                                                     
C                                                  B2 DEFINED                  
      if (i8z.eq.    6) yd8z =                                                 
     & U2y                                                                     
C                                                  C(3,1) DEFINED              
C     if (i8z.eq. -301) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(3,2) DEFINED              
C     if (i8z.eq. -302) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(3,3) DEFINED              
      if (i8z.eq. -303) yd8z =                                                 
     & 1.0                                                                     
C                                                  C(3,4) DEFINED              
C     if (i8z.eq. -304) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F3 DEFINED                  
C     if (i8z.eq.    7) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A3 DEFINED                  
      if (i8z.eq.    8) yd8z =                                                 
     & U3x                                                                     
C                                                  B3 DEFINED                  
      if (i8z.eq.    9) yd8z =                                                 
     & U3y                                                                     
C                                                  C(4,1) DEFINED              
C     if (i8z.eq. -401) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(4,2) DEFINED              
C     if (i8z.eq. -402) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(4,3) DEFINED              
C     if (i8z.eq. -403) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(4,4) DEFINED              
      if (i8z.eq. -404) yd8z =                                                 
     & 1.0                                                                     
C                                                  F4 DEFINED                  
C     if (i8z.eq.   10) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A4 DEFINED                  
      if (i8z.eq.   11) yd8z =                                                 
     & U4x                                                                     
C                                                  B4 DEFINED                  
      if (i8z.eq.   12) yd8z =                                                 
     & U4y                                                                     
                else                                                           
                endif                                                          
                          endif                                                
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function u8z(i8z,x,y,ktri,t0)                                            
      implicit double precision (a-h,o-z)                                      
      common/parm8z/ pi,D                                                      
      u8z = 0.0                                                                
C##############################################################################
C     MESSAGE 233                                                             #
C##############################################################################
C                                                  U10 DEFINED                 
C     if (i8z.eq.    1) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  U20 DEFINED                 
C     if (i8z.eq.    2) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  U30 DEFINED                 
C     if (i8z.eq.    3) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  U40 DEFINED                 
C     if (i8z.eq.    4) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function fb8z(i8z,iarc8z,ktri,s,x,y,t)                                   
      implicit double precision (a-h,o-z)                                      
      common/parm8z/ pi,D                                                      
      fb8z = 0.0                                                               
C##############################################################################
C     MESSAGE 235                                                             #
C##############################################################################
      IARC =         -1                                                        
                if (iarc8z.eq.iarc) then                                       
C##############################################################################
C     MESSAGE 239                                                             #
C##############################################################################
C                                                  FB1 DEFINED                 
      if (i8z.eq.    1) fb8z =                                                 
     & 1.0                                                                     
C                                                  FB2 DEFINED                 
C     if (i8z.eq.    2) fb8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  FB3 DEFINED                 
C     if (i8z.eq.    3) fb8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  FB4 DEFINED                 
C     if (i8z.eq.    4) fb8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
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
      common/parm8z/ pi,D                                                      
      zero(f8z) = bign8z*f8z                                                   
      U1  = uu8z( 1,1)                                                         
      U1x = uu8z( 1,2)                                                         
      U1y = uu8z( 1,3)                                                         
      U2  = uu8z( 2,1)                                                         
      U2x = uu8z( 2,2)                                                         
      U2y = uu8z( 2,3)                                                         
      U3  = uu8z( 3,1)                                                         
      U3x = uu8z( 3,2)                                                         
      U3y = uu8z( 3,3)                                                         
      U4  = uu8z( 4,1)                                                         
      U4x = uu8z( 4,2)                                                         
      U4y = uu8z( 4,3)                                                         
      if (j8z.eq.0) gd8z = 0.0                                                 
C##############################################################################
C     MESSAGE 242                                                             #
C##############################################################################
      IARC =          1                                                        
                if (iarc8z.eq.iarc) then                                       
C##############################################################################
C     MESSAGE 246                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  GB1 DEFINED                 
C     if (i8z.eq.    1) gd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB2 DEFINED                 
C     if (i8z.eq.    2) gd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB3 DEFINED                 
C     if (i8z.eq.    3) gd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB4 DEFINED                 
C     if (i8z.eq.    4) gd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          else                                                 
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
      common/parm8z/ pi,D                                                      
      U1  = uu8z(1, 1)                                                         
      U1x = uu8z(2, 1)                                                         
      U1y = uu8z(3, 1)                                                         
      a1 = upr8z(2, 1)                                                         
      b1 = upr8z(3, 1)                                                         
      U2  = uu8z(1, 2)                                                         
      U2x = uu8z(2, 2)                                                         
      U2y = uu8z(3, 2)                                                         
      a2 = upr8z(2, 2)                                                         
      b2 = upr8z(3, 2)                                                         
      U3  = uu8z(1, 3)                                                         
      U3x = uu8z(2, 3)                                                         
      U3y = uu8z(3, 3)                                                         
      a3 = upr8z(2, 3)                                                         
      b3 = upr8z(3, 3)                                                         
      U4  = uu8z(1, 4)                                                         
      U4x = uu8z(2, 4)                                                         
      U4y = uu8z(3, 4)                                                         
      a4 = upr8z(2, 4)                                                         
      b4 = upr8z(3, 4)                                                         
C##############################################################################
C     MESSAGE 251                                                             #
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
      common/parm8z/ pi,D                                                      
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
