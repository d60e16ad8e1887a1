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
      parameter (nv0=0,nt0=0,npgrid=0,nqgrid=0)
C##############################################################################
C     NXGRID = number of X-grid lines                                         #
C##############################################################################
      PARAMETER (NXGRID = 2)          
C##############################################################################
C     NYGRID = number of Y-grid lines                                         #
C##############################################################################
      PARAMETER (NYGRID = 2)          
C##############################################################################
C     MESSAGE 25                                                              #
C##############################################################################
      PARAMETER (NEQN = 10)           
C        DIMENSIONS OF WORK ARRAYS                                            
C        SET TO 1 FOR AUTOMATIC ALLOCATION                                    
      PARAMETER (IRWK8Z=           1)
      PARAMETER (IIWK8Z=           1)
      PARAMETER (NXP8Z=101,NYP8Z=101,KDEG8Z=1,NBPT8Z=51)
C##############################################################################
C     MESSAGE 252                                                             #
C##############################################################################
      PARAMETER (NX = 3)              
      PARAMETER (NY = 3)              
C##############################################################################
C     MESSAGE 53                                                              #
C##############################################################################
      PARAMETER (NSAVE = 10)          
      common/parm8z/ pi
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
C        *******INITIAL TRIANGULATION OPTION                                   
      INTRI =          1                                                       
C        *******SET IOTRI = 1 TO DUMP FINAL TRIANGULATION TO FILE talax.tri    
      IOTRI = 0                                                                
C##############################################################################
C     MESSAGE 176                                                             #
C##############################################################################
      call dqsvwx(xgrid,nxgrid,0)                                              
      call dqsvwx(ygrid,nygrid,0)                                              
C        XGRID DEFINED                                                         
      XGRID(1) =                                                               
     & 0.0                                                                     
      XGRID(NXGRID) =                                                          
     & 1.0                                                                     
C        YGRID DEFINED                                                         
      YGRID(1) =                                                               
     & 0.0                                                                     
      YGRID(NYGRID) =                                                          
     & 1.0                                                                     
      call dqsvwx(xgrid,nxgrid,1)                                              
      call dqsvwx(ygrid,nygrid,1)                                              
C##############################################################################
C     MESSAGE 177                                                             #
C##############################################################################
      IXARC(1) =                                                               
     & 1                                                                       
      IXARC(2) =                                                               
     & 1                                                                       
      IYARC(1) =                                                               
     & 1                                                                       
      IYARC(2) =                                                               
     & 1                                                                       
C##############################################################################
C     MESSAGE 189                                                             #
C##############################################################################
      NTF =          4                                                         
C##############################################################################
C     MESSAGE 193                                                             #
C##############################################################################
      ISOLVE =          1                                                      
C##############################################################################
C     MESSAGE 194                                                             #
C##############################################################################
      IDEG =          1                                                        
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
      ADAPT = .FALSE.                                                          
      TOLER(1) = 0.01                                                          
C##############################################################################
C     MESSAGE 20                                                              #
C##############################################################################
      NOUPDT = .TRUE.                                                          
C##############################################################################
C     MESSAGE 22                                                              #
C##############################################################################
      NSTEPS =                                                                 
     & 10                                                                      
      dt = (tf-t0)/max(nsteps,1)                                               
C##############################################################################
C     MESSAGE 65                                                              #
C##############################################################################
      CRANKN = .FALSE.                                                         
C##############################################################################
C     MESSAGE 207                                                             #
C##############################################################################
      SYMM = .FALSE.                                                           
      FDIFF = .FALSE.                                                          
C##############################################################################
C     MESSAGE 28                                                              #
C##############################################################################
      NINT =          0                                                        
C##############################################################################
C     MESSAGE 74                                                              #
C##############################################################################
      NBINT =          0                                                       
      ndel = 0                                                                 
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
C        *******TABULAR OUTPUT                                                 
C##############################################################################
C     MESSAGE 259                                                             #
C##############################################################################
      IVAR =         11                                                        
      ivara8z = mod(ivar-1,3)+1                                                
      ivarb8z = (ivar-1)/3+1                                                   
C##############################################################################
C     MESSAGE 123                                                             #
C##############################################################################
      ISET1 = 0                                                                
      ISET2 = NSAVE                                                            
      ISINC = 1                                                                
C##############################################################################
C     MESSAGE 59                                                              #
C##############################################################################
      TITLE = ' '                                                              
      call dqsvrx(tout8z,nsave,iset1,iset2,isinc)                              
      do 78756 is8z=iset1,iset2,isinc                                          
      call dqsvr(xout8z,yout8z,uout(0,0,ivara8z,ivarb8z,is8z),npts8z,inr       
     &g8z,title,tout8z(is8z))                                                  
78756 continue                                                                 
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
      x = 0.0                                                                  
      y = 0.0                                                                  
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine dis8z(x,y,ktri,triden,shape)                                  
      implicit double precision (a-h,o-z)                                      
      logical adapt                                                            
      common/parm8z/ pi                                                        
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
      common/parm8z/ pi                                                        
      AB  = uu8z(1, 1)                                                         
      ABx = uu8z(2, 1)                                                         
      ABy = uu8z(3, 1)                                                         
      ABnorm = ABx*normx + ABy*normy                                           
      AC  = uu8z(1, 2)                                                         
      ACx = uu8z(2, 2)                                                         
      ACy = uu8z(3, 2)                                                         
      ACnorm = ACx*normx + ACy*normy                                           
      AD  = uu8z(1, 3)                                                         
      ADx = uu8z(2, 3)                                                         
      ADy = uu8z(3, 3)                                                         
      ADnorm = ADx*normx + ADy*normy                                           
      AE  = uu8z(1, 4)                                                         
      AEx = uu8z(2, 4)                                                         
      AEy = uu8z(3, 4)                                                         
      AEnorm = AEx*normx + AEy*normy                                           
      AF  = uu8z(1, 5)                                                         
      AFx = uu8z(2, 5)                                                         
      AFy = uu8z(3, 5)                                                         
      AFnorm = AFx*normx + AFy*normy                                           
      AG  = uu8z(1, 6)                                                         
      AGx = uu8z(2, 6)                                                         
      AGy = uu8z(3, 6)                                                         
      AGnorm = AGx*normx + AGy*normy                                           
      AH  = uu8z(1, 7)                                                         
      AHx = uu8z(2, 7)                                                         
      AHy = uu8z(3, 7)                                                         
      AHnorm = AHx*normx + AHy*normy                                           
      AO  = uu8z(1, 8)                                                         
      AOx = uu8z(2, 8)                                                         
      AOy = uu8z(3, 8)                                                         
      AOnorm = AOx*normx + AOy*normy                                           
      AP  = uu8z(1, 9)                                                         
      APx = uu8z(2, 9)                                                         
      APy = uu8z(3, 9)                                                         
      APnorm = APx*normx + APy*normy                                           
      AQ  = uu8z(1,10)                                                         
      AQx = uu8z(2,10)                                                         
      AQy = uu8z(3,10)                                                         
      AQnorm = AQx*normx + AQy*normy                                           
                          if (i8z.eq.0) then                                   
      yd8z = 0.0                                                               
C##############################################################################
C     MESSAGE 211                                                             #
C##############################################################################
C                                                  INTEGRAL1 DEFINED           
C     if (kint8z.eq.1) yd8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C##############################################################################
C     MESSAGE 215                                                             #
C##############################################################################
C                                                  BND. INTEGRAL1 DEFINED      
C     if (kint8z.eq.-1) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          else                                                 
C##############################################################################
C     MESSAGE 230                                                             #
C##############################################################################
                if (j8z.eq.0) then                                             
      yd8z = 0.0                                                               
C                                                  C( 1, 1) DEFINED            
      if (i8z.eq. -101) yd8z =                                                 
     & 1.0                                                                     
C                                                  C( 1, 2) DEFINED            
C     if (i8z.eq. -102) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 1, 3) DEFINED            
C     if (i8z.eq. -103) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 1, 4) DEFINED            
C     if (i8z.eq. -104) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 1, 5) DEFINED            
C     if (i8z.eq. -105) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 1, 6) DEFINED            
C     if (i8z.eq. -106) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 1, 7) DEFINED            
C     if (i8z.eq. -107) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 1, 8) DEFINED            
C     if (i8z.eq. -108) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 1, 9) DEFINED            
C     if (i8z.eq. -109) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 1,10) DEFINED            
C     if (i8z.eq. -110) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F1 DEFINED                  
C     if (i8z.eq.    1) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A1 DEFINED                  
      if (i8z.eq.    2) yd8z =                                                 
     & ABx                                                                     
C                                                  B1 DEFINED                  
      if (i8z.eq.    3) yd8z =                                                 
     & ABy                                                                     
C                                                  C( 2, 1) DEFINED            
C     if (i8z.eq. -201) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 2, 2) DEFINED            
      if (i8z.eq. -202) yd8z =                                                 
     & 1.0                                                                     
C                                                  C( 2, 3) DEFINED            
C     if (i8z.eq. -203) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 2, 4) DEFINED            
C     if (i8z.eq. -204) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 2, 5) DEFINED            
C     if (i8z.eq. -205) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 2, 6) DEFINED            
C     if (i8z.eq. -206) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 2, 7) DEFINED            
C     if (i8z.eq. -207) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 2, 8) DEFINED            
C     if (i8z.eq. -208) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 2, 9) DEFINED            
C     if (i8z.eq. -209) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 2,10) DEFINED            
C     if (i8z.eq. -210) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F2 DEFINED                  
C     if (i8z.eq.    4) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A2 DEFINED                  
      if (i8z.eq.    5) yd8z =                                                 
     & ACx                                                                     
C                                                  B2 DEFINED                  
      if (i8z.eq.    6) yd8z =                                                 
     & ACy                                                                     
C                                                  C( 3, 1) DEFINED            
C     if (i8z.eq. -301) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 3, 2) DEFINED            
C     if (i8z.eq. -302) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 3, 3) DEFINED            
      if (i8z.eq. -303) yd8z =                                                 
     & 1.0                                                                     
C                                                  C( 3, 4) DEFINED            
C     if (i8z.eq. -304) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 3, 5) DEFINED            
C     if (i8z.eq. -305) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 3, 6) DEFINED            
C     if (i8z.eq. -306) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 3, 7) DEFINED            
C     if (i8z.eq. -307) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 3, 8) DEFINED            
C     if (i8z.eq. -308) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 3, 9) DEFINED            
C     if (i8z.eq. -309) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 3,10) DEFINED            
C     if (i8z.eq. -310) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F3 DEFINED                  
C     if (i8z.eq.    7) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A3 DEFINED                  
      if (i8z.eq.    8) yd8z =                                                 
     & ADx                                                                     
C                                                  B3 DEFINED                  
      if (i8z.eq.    9) yd8z =                                                 
     & ADy                                                                     
C                                                  C( 4, 1) DEFINED            
C     if (i8z.eq. -401) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 4, 2) DEFINED            
C     if (i8z.eq. -402) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 4, 3) DEFINED            
C     if (i8z.eq. -403) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 4, 4) DEFINED            
      if (i8z.eq. -404) yd8z =                                                 
     & 1.0                                                                     
C                                                  C( 4, 5) DEFINED            
C     if (i8z.eq. -405) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 4, 6) DEFINED            
C     if (i8z.eq. -406) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 4, 7) DEFINED            
C     if (i8z.eq. -407) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 4, 8) DEFINED            
C     if (i8z.eq. -408) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 4, 9) DEFINED            
C     if (i8z.eq. -409) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 4,10) DEFINED            
C     if (i8z.eq. -410) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F4 DEFINED                  
C     if (i8z.eq.   10) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A4 DEFINED                  
      if (i8z.eq.   11) yd8z =                                                 
     & AEx                                                                     
C                                                  B4 DEFINED                  
      if (i8z.eq.   12) yd8z =                                                 
     & AEy                                                                     
C                                                  C( 5, 1) DEFINED            
C     if (i8z.eq. -501) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 5, 2) DEFINED            
C     if (i8z.eq. -502) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 5, 3) DEFINED            
C     if (i8z.eq. -503) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 5, 4) DEFINED            
C     if (i8z.eq. -504) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 5, 5) DEFINED            
      if (i8z.eq. -505) yd8z =                                                 
     & 1.0                                                                     
C                                                  C( 5, 6) DEFINED            
C     if (i8z.eq. -506) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 5, 7) DEFINED            
C     if (i8z.eq. -507) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 5, 8) DEFINED            
C     if (i8z.eq. -508) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 5, 9) DEFINED            
C     if (i8z.eq. -509) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 5,10) DEFINED            
C     if (i8z.eq. -510) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F5 DEFINED                  
C     if (i8z.eq.   13) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A5 DEFINED                  
      if (i8z.eq.   14) yd8z =                                                 
     & AFx                                                                     
C                                                  B5 DEFINED                  
      if (i8z.eq.   15) yd8z =                                                 
     & AFy                                                                     
C                                                  C( 6, 1) DEFINED            
C     if (i8z.eq. -601) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 6, 2) DEFINED            
C     if (i8z.eq. -602) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 6, 3) DEFINED            
C     if (i8z.eq. -603) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 6, 4) DEFINED            
C     if (i8z.eq. -604) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 6, 5) DEFINED            
C     if (i8z.eq. -605) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 6, 6) DEFINED            
      if (i8z.eq. -606) yd8z =                                                 
     & 1.0                                                                     
C                                                  C( 6, 7) DEFINED            
C     if (i8z.eq. -607) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 6, 8) DEFINED            
C     if (i8z.eq. -608) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 6, 9) DEFINED            
C     if (i8z.eq. -609) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 6,10) DEFINED            
C     if (i8z.eq. -610) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F6 DEFINED                  
C     if (i8z.eq.   16) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A6 DEFINED                  
      if (i8z.eq.   17) yd8z =                                                 
     & AGx                                                                     
C                                                  B6 DEFINED                  
      if (i8z.eq.   18) yd8z =                                                 
     & AGy                                                                     
C                                                  C( 7, 1) DEFINED            
C     if (i8z.eq. -701) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 7, 2) DEFINED            
C     if (i8z.eq. -702) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 7, 3) DEFINED            
C     if (i8z.eq. -703) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 7, 4) DEFINED            
C     if (i8z.eq. -704) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 7, 5) DEFINED            
C     if (i8z.eq. -705) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 7, 6) DEFINED            
C     if (i8z.eq. -706) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 7, 7) DEFINED            
      if (i8z.eq. -707) yd8z =                                                 
     & 1.0                                                                     
C                                                  C( 7, 8) DEFINED            
C     if (i8z.eq. -708) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 7, 9) DEFINED            
C     if (i8z.eq. -709) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 7,10) DEFINED            
C     if (i8z.eq. -710) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F7 DEFINED                  
C     if (i8z.eq.   19) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A7 DEFINED                  
      if (i8z.eq.   20) yd8z =                                                 
     & AHx                                                                     
C                                                  B7 DEFINED                  
      if (i8z.eq.   21) yd8z =                                                 
     & AHy                                                                     
C                                                  C( 8, 1) DEFINED            
C     if (i8z.eq. -801) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 8, 2) DEFINED            
C     if (i8z.eq. -802) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 8, 3) DEFINED            
C     if (i8z.eq. -803) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 8, 4) DEFINED            
C     if (i8z.eq. -804) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 8, 5) DEFINED            
C     if (i8z.eq. -805) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 8, 6) DEFINED            
C     if (i8z.eq. -806) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 8, 7) DEFINED            
C     if (i8z.eq. -807) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 8, 8) DEFINED            
      if (i8z.eq. -808) yd8z =                                                 
     & 1.0                                                                     
C                                                  C( 8, 9) DEFINED            
C     if (i8z.eq. -809) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 8,10) DEFINED            
C     if (i8z.eq. -810) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F8 DEFINED                  
C     if (i8z.eq.   22) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A8 DEFINED                  
      if (i8z.eq.   23) yd8z =                                                 
     & AOx                                                                     
C                                                  B8 DEFINED                  
      if (i8z.eq.   24) yd8z =                                                 
     & AOy                                                                     
C                                                  C( 9, 1) DEFINED            
C     if (i8z.eq. -901) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 9, 2) DEFINED            
C     if (i8z.eq. -902) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 9, 3) DEFINED            
C     if (i8z.eq. -903) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 9, 4) DEFINED            
C     if (i8z.eq. -904) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 9, 5) DEFINED            
C     if (i8z.eq. -905) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 9, 6) DEFINED            
C     if (i8z.eq. -906) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 9, 7) DEFINED            
C     if (i8z.eq. -907) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 9, 8) DEFINED            
C     if (i8z.eq. -908) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 9, 9) DEFINED            
      if (i8z.eq. -909) yd8z =                                                 
     & 1.0                                                                     
C                                                  C( 9,10) DEFINED            
C     if (i8z.eq. -910) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F9 DEFINED                  
C     if (i8z.eq.   25) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A9 DEFINED                  
      if (i8z.eq.   26) yd8z =                                                 
     & APx                                                                     
C                                                  B9 DEFINED                  
      if (i8z.eq.   27) yd8z =                                                 
     & APy                                                                     
C                                                  C(10, 1) DEFINED            
C     if (i8z.eq.-1001) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(10, 2) DEFINED            
C     if (i8z.eq.-1002) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(10, 3) DEFINED            
C     if (i8z.eq.-1003) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(10, 4) DEFINED            
C     if (i8z.eq.-1004) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(10, 5) DEFINED            
C     if (i8z.eq.-1005) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(10, 6) DEFINED            
C     if (i8z.eq.-1006) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(10, 7) DEFINED            
C     if (i8z.eq.-1007) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(10, 8) DEFINED            
C     if (i8z.eq.-1008) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(10, 9) DEFINED            
C     if (i8z.eq.-1009) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C(10,10) DEFINED            
      if (i8z.eq.-1010) yd8z =                                                 
     & 1.0                                                                     
C                                                  F10 DEFINED                 
C     if (i8z.eq.   28) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A10 DEFINED                 
      if (i8z.eq.   29) yd8z =                                                 
     & AQx                                                                     
C                                                  B10 DEFINED                 
      if (i8z.eq.   30) yd8z =                                                 
     & AQy                                                                     
                else                                                           
                endif                                                          
                          endif                                                
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function u8z(i8z,x,y,ktri,t0)                                            
      implicit double precision (a-h,o-z)                                      
      common/parm8z/ pi                                                        
      u8z = 0.0                                                                
C##############################################################################
C     MESSAGE 233                                                             #
C##############################################################################
C                                                  AB0 DEFINED                 
C     if (i8z.eq.    1) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  AC0 DEFINED                 
C     if (i8z.eq.    2) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  AD0 DEFINED                 
C     if (i8z.eq.    3) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  AE0 DEFINED                 
C     if (i8z.eq.    4) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  AF0 DEFINED                 
C     if (i8z.eq.    5) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  AG0 DEFINED                 
C     if (i8z.eq.    6) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  AH0 DEFINED                 
C     if (i8z.eq.    7) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  AO0 DEFINED                 
C     if (i8z.eq.    8) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  AP0 DEFINED                 
C     if (i8z.eq.    9) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  AQ0 DEFINED                 
C     if (i8z.eq.   10) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function fb8z(i8z,iarc8z,ktri,s,x,y,t)                                   
      implicit double precision (a-h,o-z)                                      
      common/parm8z/ pi                                                        
      fb8z = 0.0                                                               
C        NO BOUNDARY CONDITIONS DEFINED ON NEGATIVE ARCS.                      
C        TO ADD BCs FOR NEGATIVE ARCS, USE BLOCK BELOW AS MODEL                
      IARC = 0                                                                 
                if (iarc8z.eq.iarc) then                                       
C##############################################################################
C     MESSAGE 239                                                             #
C##############################################################################
C                                                  FB1 DEFINED                 
C     if (i8z.eq.    1) fb8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  FB2 DEFINED                 
C     if (i8z.eq.    2) fb8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  FB3 DEFINED                 
C     if (i8z.eq.    3) fb8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  FB4 DEFINED                 
C     if (i8z.eq.    4) fb8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  FB5 DEFINED                 
C     if (i8z.eq.    5) fb8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  FB6 DEFINED                 
C     if (i8z.eq.    6) fb8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  FB7 DEFINED                 
C     if (i8z.eq.    7) fb8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  FB8 DEFINED                 
C     if (i8z.eq.    8) fb8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  FB9 DEFINED                 
C     if (i8z.eq.    9) fb8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  FB10 DEFINED                
C     if (i8z.eq.   10) fb8z =                                                 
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
      common/parm8z/ pi                                                        
      zero(f8z) = bign8z*f8z                                                   
      AB  = uu8z( 1,1)                                                         
      ABx = uu8z( 1,2)                                                         
      ABy = uu8z( 1,3)                                                         
      AC  = uu8z( 2,1)                                                         
      ACx = uu8z( 2,2)                                                         
      ACy = uu8z( 2,3)                                                         
      AD  = uu8z( 3,1)                                                         
      ADx = uu8z( 3,2)                                                         
      ADy = uu8z( 3,3)                                                         
      AE  = uu8z( 4,1)                                                         
      AEx = uu8z( 4,2)                                                         
      AEy = uu8z( 4,3)                                                         
      AF  = uu8z( 5,1)                                                         
      AFx = uu8z( 5,2)                                                         
      AFy = uu8z( 5,3)                                                         
      AG  = uu8z( 6,1)                                                         
      AGx = uu8z( 6,2)                                                         
      AGy = uu8z( 6,3)                                                         
      AH  = uu8z( 7,1)                                                         
      AHx = uu8z( 7,2)                                                         
      AHy = uu8z( 7,3)                                                         
      AO  = uu8z( 8,1)                                                         
      AOx = uu8z( 8,2)                                                         
      AOy = uu8z( 8,3)                                                         
      AP  = uu8z( 9,1)                                                         
      APx = uu8z( 9,2)                                                         
      APy = uu8z( 9,3)                                                         
      AQ  = uu8z(10,1)                                                         
      AQx = uu8z(10,2)                                                         
      AQy = uu8z(10,3)                                                         
      if (j8z.eq.0) gd8z = 0.0                                                 
C        NO BOUNDARY CONDITIONS DEFINED ON POSITIVE ARCS.                      
C        TO ADD BCs FOR POSITIVE ARCS, USE BLOCK BELOW AS MODEL                
      IARC = 0                                                                 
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
C                                                  GB5 DEFINED                 
C     if (i8z.eq.    5) gd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB6 DEFINED                 
C     if (i8z.eq.    6) gd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB7 DEFINED                 
C     if (i8z.eq.    7) gd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB8 DEFINED                 
C     if (i8z.eq.    8) gd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB9 DEFINED                 
C     if (i8z.eq.    9) gd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  GB10 DEFINED                
C     if (i8z.eq.   10) gd8z =                                                 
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
      common/parm8z/ pi                                                        
      AB  = uu8z(1, 1)                                                         
      ABx = uu8z(2, 1)                                                         
      ABy = uu8z(3, 1)                                                         
      a1 = upr8z(2, 1)                                                         
      b1 = upr8z(3, 1)                                                         
      AC  = uu8z(1, 2)                                                         
      ACx = uu8z(2, 2)                                                         
      ACy = uu8z(3, 2)                                                         
      a2 = upr8z(2, 2)                                                         
      b2 = upr8z(3, 2)                                                         
      AD  = uu8z(1, 3)                                                         
      ADx = uu8z(2, 3)                                                         
      ADy = uu8z(3, 3)                                                         
      a3 = upr8z(2, 3)                                                         
      b3 = upr8z(3, 3)                                                         
      AE  = uu8z(1, 4)                                                         
      AEx = uu8z(2, 4)                                                         
      AEy = uu8z(3, 4)                                                         
      a4 = upr8z(2, 4)                                                         
      b4 = upr8z(3, 4)                                                         
      AF  = uu8z(1, 5)                                                         
      AFx = uu8z(2, 5)                                                         
      AFy = uu8z(3, 5)                                                         
      a5 = upr8z(2, 5)                                                         
      b5 = upr8z(3, 5)                                                         
      AG  = uu8z(1, 6)                                                         
      AGx = uu8z(2, 6)                                                         
      AGy = uu8z(3, 6)                                                         
      a6 = upr8z(2, 6)                                                         
      b6 = upr8z(3, 6)                                                         
      AH  = uu8z(1, 7)                                                         
      AHx = uu8z(2, 7)                                                         
      AHy = uu8z(3, 7)                                                         
      a7 = upr8z(2, 7)                                                         
      b7 = upr8z(3, 7)                                                         
      AO  = uu8z(1, 8)                                                         
      AOx = uu8z(2, 8)                                                         
      AOy = uu8z(3, 8)                                                         
      a8 = upr8z(2, 8)                                                         
      b8 = upr8z(3, 8)                                                         
      AP  = uu8z(1, 9)                                                         
      APx = uu8z(2, 9)                                                         
      APy = uu8z(3, 9)                                                         
      a9 = upr8z(2, 9)                                                         
      b9 = upr8z(3, 9)                                                         
      AQ  = uu8z(1,10)                                                         
      AQx = uu8z(2,10)                                                         
      AQy = uu8z(3,10)                                                         
      a10 = upr8z(2,10)                                                        
      b10 = upr8z(3,10)                                                        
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
      common/parm8z/ pi                                                        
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
