C     **************************                                              
C     * TALAX 9.6 MAIN PROGRAM *                                              
C     **************************                                              
C     *** 2D PROBLEM SOLVED (COLLOCATION METHOD) ***                          
C##############################################################################
C     MESSAGE 7                                                               #
C##############################################################################
      implicit real (a-h,o-z)
      parameter (neqnmx=  99)
C##############################################################################
C     NP1GRID = number of P1-grid lines                                       #
C##############################################################################
      PARAMETER (NP1GRID = 2)         
C##############################################################################
C     NP2GRID = number of P2-grid lines                                       #
C##############################################################################
      PARAMETER (NP2GRID = 1)         
C##############################################################################
C     MESSAGE 25                                                              #
C##############################################################################
      PARAMETER (NEQN = 1)            
      parameter (np3grid = 1)
C        DIMENSIONS OF WORK ARRAYS                                            
C        SET TO 1 FOR AUTOMATIC ALLOCATION                                    
      PARAMETER (IRWK8Z=           1)
      PARAMETER (IIWK8Z=           1)
      PARAMETER (NXP8Z=101,NYP8Z=101,KDEG8Z=1,NZP8Z=KDEG8Z+1)
C##############################################################################
C     MESSAGE 323                                                             #
C##############################################################################
      PARAMETER (NP1 = 4)             
      PARAMETER (NP2 = 0)             
      PARAMETER (NSAVE = 1)
      common/parm8z/ pi
      dimension p1grid(np1grid),p2grid(np2grid),p3grid(np3grid),p1out8z(       
     &0:np1,0:np2),p2out8z(0:np1,0:np2),p3out8z(0:np1,0:np2),p1cross(100       
     &),p2cross(100),tout8z(0:nsave)                                           
C      dimension xres8z(nxp8z),yres8z(nyp8z),zres8z(nzp8z),                    
C     & ures8z(neqn,nxp8z,nyp8z,nzp8z)                                         
      allocatable iwrk8z(:),rwrk8z(:)                                          
C      dimension iwrk8z(iiwk8z),rwrk8z(irwk8z)                                 
      character*40 title                                                       
      logical linear,crankn,noupdt,nodist,fillin,evcmpx,adapt,plot,lsqfi       
     &t,fdiff,solid,econ8z,ncon8z,restrt,gridid                                
      common/ qsv14/ sint8z(20),bint8z(20),slim8z(20),blim8z(20)               
      common/ qsv15/ evlr8z,ev0r,evli8z,ev0i,evcmpx                            
      common/ qsv16/ p8z,evr8z(50),evi8z(50)                                   
      common/ qsv19/ toler(neqnmx),adapt                                       
      common/ qsv30/ econ8z,ncon8z                                             
      common/ qsv45/ perdc(neqnmx)                                             
      common/ qsv46/ eps8z,cgtl8z,npmx8z,itype,near8z                          
      common/ qsv52/ nxa8z,nya8z,nza8z,kd8z                                    
      common/ qsv53/ work8z(nxp8z*nyp8z*nzp8z+9)                               
      common/ qsv64/ amin8z(4*neqnmx),amax8z(4*neqnmx)                         
      common/ qsv76/ mdim8z,nx18z,ny18z,p1a,p1b,p2a,p2b,uout(0:np1,0:np2       
     &,4,neqn,0:nsave)                                                         
      pi = 4.0*atan(1.d0)                                                      
      zr8z = 0.0                                                               
      nxa8z = nxp8z                                                            
      nya8z = nyp8z                                                            
      nza8z = nzp8z                                                            
      nx18z = np1+1                                                            
      ny18z = np2+1                                                            
      mdim8z = 4                                                               
      kd8z = kdeg8z                                                            
C##############################################################################
C     MESSAGE 8                                                               #
C##############################################################################
      NPROB = 1                                                                
      do 78755 iprob=1,nprob                                                   
C##############################################################################
C     MESSAGE 279                                                             #
C##############################################################################
C##############################################################################
C     MESSAGE 281                                                             #
C##############################################################################
      call  qsvwx(p1grid,np1grid,0)                                            
      call  qsvwx(p2grid,np2grid,0)                                            
C        P1GRID DEFINED                                                        
      P1GRID(1) =                                                              
     & 0.0                                                                     
      P1GRID(NP1GRID) =                                                        
     & 1.0                                                                     
C        P2GRID DEFINED                                                        
      P2GRID(1) =                                                              
     & 0.0                                                                     
C                                                                              
      p3grid(1) = 0                                                            
      call  qsvwx(p1grid,np1grid,1)                                            
      call  qsvwx(p2grid,np2grid,1)                                            
C##############################################################################
C     MESSAGE 282                                                             #
C##############################################################################
      ISOLVE =          1                                                      
C        *******STEADY-STATE PROBLEM                                           
      itype = 1                                                                
      t0 = 0.0                                                                 
      dt = 1.0                                                                 
      crankn = .false.                                                         
      noupdt = .false.                                                         
C##############################################################################
C     MESSAGE 18                                                              #
C##############################################################################
      LINEAR = .FALSE.                                                         
C##############################################################################
C     MESSAGE 24                                                              #
C##############################################################################
      NSTEPS = 15                                                              
      FDIFF = .TRUE.                                                           
C##############################################################################
C     MESSAGE 28                                                              #
C##############################################################################
      NINT =          2                                                        
C##############################################################################
C     MESSAGE 74                                                              #
C##############################################################################
      NBINT =          1                                                       
      lsqfit = .false.                                                         
C##############################################################################
C     MESSAGE 48                                                              #
C##############################################################################
      RESTRT = .TRUE.                                                          
C##############################################################################
C     MESSAGE 307                                                             #
C##############################################################################
      GRIDID = .FALSE.                                                         
C##############################################################################
C     MESSAGE 308                                                             #
C##############################################################################
      IPERDC =          2                                                      
      npts8z = np1+1                                                           
C##############################################################################
C     MESSAGE 324                                                             #
C##############################################################################
      do 11 i=0,np1                                                            
         p1out8z(i,0) = 0.25*i                                                 
         p2out8z(i,0) = 0.0                                                    
   11 continue                                                                 
      do 78756 i8z=0,np1                                                       
         p3out8z(i8z,0) = 0                                                    
78756 continue                                                                 
C        SOLUTION SAVED EVERY NOUT ITERATIONS                                  
      NOUT = NSTEPS                                                            
      call  qsvqx(np1grid,np2grid,np3grid,isolve,neqn,ii8z,ir8z,iperdc)        
      if (iiwk8z.gt.1) ii8z = iiwk8z                                           
      if (irwk8z.gt.1) ir8z = irwk8z                                           
C        *******allocate workspace                                             
      allocate (iwrk8z(ii8z),rwrk8z(ir8z))                                     
C        *******DRAW GRID LINES?                                               
      PLOT = .TRUE.                                                            
C        *******call pde solver                                                
      call  qsv3x(p1grid, p2grid, p3grid, np1grid,np2grid, -1, neqn, p1o       
     &ut8z, p2out8z, p3out8z, uout, tout8z, npts8z, t0, dt, nsteps, nout       
     &, nsave, crankn, noupdt, itype, linear, isolve, rwrk8z, ir8z, iwrk       
     &8z, ii8z, iperdc, plot, lsqfit, fdiff, nint, nbint, restrt, gridid       
     &)                                                                        
      deallocate (iwrk8z,rwrk8z)                                               
C        *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED                     
C      IF (.NOT.NCON8Z) GO TO 78755                                            
C        *******read from restart file to array ures8z                         
C      call  qsvr3(1,xres8z,nxp8z,yres8z,nyp8z,zres8z,nzp8z,ures8z,neqn)       
C        *******write array ures8z back to restart file                        
C      call  qsvr3(2,xres8z,nxp8z,yres8z,nyp8z,zres8z,nzp8z,ures8z,neqn)       
C        *******call user-written postprocessor                                
      call postpr(tout8z,nsave,p1out8z,p2out8z,np1,np2,uout,neqn)              
C        *******TABULAR OUTPUT                                                 
C##############################################################################
C     MESSAGE 327                                                             #
C##############################################################################
      IVAR =          1                                                        
      ivara8z = mod(ivar-1,3)+1                                                
      ivarb8z = (ivar-1)/3+1                                                   
      ISET1 = 1                                                                
      ISET2 = NSAVE                                                            
      ISINC = 1                                                                
C##############################################################################
C     MESSAGE 59                                                              #
C##############################################################################
      TITLE = ' '                                                              
      TITLE = 'SINGLE                                  '                       
      call  qsvrx(tout8z,nsave,iset1,iset2,isinc)                              
      do 78757 is8z=iset1,iset2,isinc                                          
      call  qsvrc(p1out8z,p2out8z,uout(0,0,ivara8z,ivarb8z,is8z),npts8z,       
     &title,tout8z(is8z))                                                      
78757 continue                                                                 
78755 continue                                                                 
      call endgks                                                              
      stop                                                                     
      end                                                                      
                                                                               
                                                                               
      subroutine tran8z(itrans,p1,p2,p38z)                                     
      implicit real (a-h,o-z)                                                  
      common / qsv41/x,y,z8z,x1,x2,x38z,y1,y2,y38z,z18z,z28z,z38z,x11,x2       
     &1,x31,x12,x22,x32,x13,x23,x33,y11,y21,y31,y12,y22,y32,y13,y23,y33,       
     &z11,z21,z31,z12,z22,z32,z13,z23,z33                                      
      common/parm8z/ pi                                                        
C##############################################################################
C     MESSAGE 280                                                             #
C##############################################################################
      ITRANS =          3                                                      
      X =                                                                      
     & P1                                                                      
      Y =                                                                      
     & P2                                                                      
C                                                                              
      X1 =                                                                     
     & 1                                                                       
      X2 =                                                                     
     & 0                                                                       
C                                                                              
      Y1 =                                                                     
     & 0                                                                       
      Y2 =                                                                     
     & 1                                                                       
C                                                                              
      X11 =                                                                    
     & 0                                                                       
      X12 =                                                                    
     & 0                                                                       
      X22 =                                                                    
     & 0                                                                       
C                                                                              
      Y11 =                                                                    
     & 0                                                                       
      Y12 =                                                                    
     & 0                                                                       
      Y22 =                                                                    
     & 0                                                                       
C                                                                              
      z8z = p38z                                                               
      z38z = 1                                                                 
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine pdes8z(yd8z,i8z,j8z,kint8z,p1,p2,p38z,t,uu8z)                 
      implicit real (a-h,o-z)                                                  
      parameter (neqnmx=  99)                                                  
C        un8z(1,I),un8z(2,I),... hold the (rarely used) values                 
C        of UI,UI1,... from the previous iteration or time step                
      common / qsv5x/un8z(10,neqnmx)                                           
      common / qsv18/norm1,norm2,n38z                                          
      real norm1,norm2,n38z,normx,normy,nz8z                                   
      dimension uu8z(10,neqnmx)                                                
      common/parm8z/ pi                                                        
      zr8z = 0.0                                                               
      Z  = uu8z(1, 1)                                                          
      Z1 = uu8z(2, 1)                                                          
      Z2 = uu8z(3, 1)                                                          
      Z11= uu8z(5, 1)                                                          
      Z22= uu8z(6, 1)                                                          
      Z12= uu8z(8, 1)                                                          
      Z21= uu8z(8, 1)                                                          
      call  qsvcd(p1,p2,p38z)                                                  
      call  qsvcb(p1,p2,p38z,norm1,norm2,n38z,x,y,z8z,normx,normy,nz8z,3       
     &)                                                                        
      call  qsvcc(p1,p2,p38z,                                                  
     &          Z1,Z2,zr8z,Z11,Z22,zr8z,Z12,zr8z,zr8z,                         
     & x,y,z8z,Zx,Zy,uz8z,Zxx,Zyy,uzz8z,Zxy,uxz8z,uyz8z,                       
     & Zyx,uzx8z,uzy8z,dvol,darea)                                             
      Znorm = Zx*normx + Zy*normy                                              
                          if (i8z.eq.0) then                                   
      yd8z = 0.0                                                               
C##############################################################################
C     MESSAGE 284                                                             #
C##############################################################################
C                                                  INTEGRAL1 DEFINED           
      if (kint8z.eq.    1) yd8z =                                              
     & 1.0                                                                     
C                                                  INTEGRAL2 DEFINED           
      if (kint8z.eq.    2) yd8z =                                              
     & Z                                                                       
C##############################################################################
C     MESSAGE 288                                                             #
C##############################################################################
C                                                  BND. INTEGRAL DEFINED       
      if (kint8z.eq.   -1) yd8z =                                              
     & Znorm                                                                   
      if (kint8z.gt.0) yd8z = yd8z*dvol                                        
      if (kint8z.lt.0) yd8z = yd8z*darea                                       
                          else                                                 
C##############################################################################
C     MESSAGE 296                                                             #
C##############################################################################
                if (j8z.eq.0) then                                             
      yd8z = 0.0                                                               
C                                                  F DEFINED                   
      if (i8z.eq.    1) yd8z =                                                 
     & Zxx+Zyy-Z**2                                                            
                else                                                           
                endif                                                          
                          endif                                                
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function u8z(i8z,p1,p2,p38z,t0)                                          
      implicit real (a-h,o-z)                                                  
      common/parm8z/ pi                                                        
      call  qsvcd(p1,p2,p38z)                                                  
      call  qsvcb(p1,p2,p38z,z18z,z28z,z38z,x,y,z8z,d18z,d28z,d38z,1)          
      u8z = 0.0                                                                
C##############################################################################
C     MESSAGE 305                                                             #
C##############################################################################
C                                                  Z0 DEFINED                  
      if (i8z.eq.    1) u8z =                                                  
     & 0.5                                                                     
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine gb8z(gd8z,ifac8z,i8z,j8z,p1,p2,p38z,t,uu8z)                   
      implicit real (a-h,o-z)                                                  
      parameter (neqnmx=  99)                                                  
      dimension uu8z(10,neqnmx)                                                
C        un8z(1,I),un8z(2,I),... hold the (rarely used) values                 
C        of UI,UI1,... from the previous iteration or time step                
      common / qsv5x/ un8z(10,neqnmx)                                          
      common / qsv18/norm1,norm2,n38z                                          
      real none,norm1,norm2,n38z,normx,normy,nz8z                              
      common/parm8z/ pi                                                        
      none =  qsvlx(2)                                                         
      zr8z = 0.0                                                               
      Z  = uu8z(1, 1)                                                          
      Z1 = uu8z(2, 1)                                                          
      Z2 = uu8z(3, 1)                                                          
      call  qsvcd(p1,p2,p38z)                                                  
      call  qsvcb(p1,p2,p38z,norm1,norm2,n38z,x,y,z8z,normx,normy,nz8z,3       
     &)                                                                        
      call  qsvcb(                                                             
     & p1,p2,p38z,Z1,Z2,zr8z,x,y,z8z,Zx,Zy,uz8z,2)                             
      Znorm = Zx*normx + Zy*normy                                              
      if (j8z.eq.0) gd8z = 0.0                                                 
C##############################################################################
C     MESSAGE 309                                                             #
C##############################################################################
            if (ifac8z.eq. 1) then                                             
C##############################################################################
C     MESSAGE 313                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  G DEFINED                   
      if (i8z.eq.    1) gd8z =                                                 
     & Z                                                                       
                          else                                                 
                          endif                                                
            endif                                                              
            if (ifac8z.eq. 2) then                                             
C##############################################################################
C     MESSAGE 314                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  G DEFINED                   
      if (i8z.eq.    1) gd8z =                                                 
     & Z-1                                                                     
                          else                                                 
                          endif                                                
            endif                                                              
            if (ifac8z.eq. 3) then                                             
C##############################################################################
C     MESSAGE 315                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C        PERIODIC BOUNDARY CONDITIONS SET (SEE IPERDC)                         
C                                                  G DEFINED                   
C     if (i8z.eq.    1) gd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          else                                                 
                          endif                                                
            endif                                                              
            if (ifac8z.eq. 4) then                                             
C##############################################################################
C     MESSAGE 316                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C        PERIODIC BOUNDARY CONDITIONS SET (SEE IPERDC)                         
C                                                  G DEFINED                   
C     if (i8z.eq.    1) gd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          else                                                 
                          endif                                                
            endif                                                              
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine pmod8z(p1,p2,p38z,t,uu8z,uprint,uxprint,uyprint,uzp8z)        
      implicit real (a-h,o-z)                                                  
      dimension uu8z(10,*),uprint(*),uxprint(*),uyprint(*),uzp8z(*)            
      common/ qsv14/sint(20),bint(20),slim8z(20),blim8z(20)                    
      common/parm8z/ pi                                                        
      zr8z = 0.0                                                               
      Z  = uu8z(1, 1)                                                          
      Z1 = uu8z(2, 1)                                                          
      Z2 = uu8z(3, 1)                                                          
      Z11= uu8z(5, 1)                                                          
      Z22= uu8z(6, 1)                                                          
      Z12= uu8z(8, 1)                                                          
      Z21= uu8z(8, 1)                                                          
      call  qsvcd(p1,p2,p38z)                                                  
      call  qsvcc(p1,p2,p38z,                                                  
     &          Z1,Z2,zr8z,Z11,Z22,zr8z,Z12,zr8z,zr8z,                         
     & x,y,z8z,Zx,Zy,uz8z,Zxx,Zyy,uzz8z,Zxy,uxz8z,uyz8z,                       
     & Zyx,uzx8z,uzy8z,dvol8z,dare8z)                                          
      uxprint( 1) = Zx                                                         
      uyprint( 1) = Zy                                                         
C##############################################################################
C     MESSAGE 319                                                             #
C##############################################################################
C        DEFINE UPRINT(*),UXPRINT(*),UYPRINT(*) HERE:                          
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function axis8z(i8z,p1,p2,p38z,ical8z)                                   
      implicit real (a-h,o-z)                                                  
      call  qsvcd(p1,p2,p38z)                                                  
      call  qsvcb(p1,p2,p38z,z18z,z28z,z38z,x,y,z8z,d18z,d28z,d38z,1)          
      if (i8z.eq.1) axis8z = x                                                 
      if (i8z.eq.2) axis8z = y                                                 
      return                                                                   
      end                                                                      
C        dummy routines                                                        
      subroutine xy8z(i8z,iarc8z,s,x,y,s0,sf)                                  
      implicit real (a-h,o-z)                                                  
      return                                                                   
      end                                                                      
      subroutine dis8z(x,y,ktri,triden,shape)                                  
      implicit real (a-h,o-z)                                                  
      return                                                                   
      end                                                                      
      function fb8z(i8z,iarc8z,ktri,s,x,y,t)                                   
      implicit real (a-h,o-z)                                                  
      fb8z = 0                                                                 
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine postpr(tout,nsave,p1out,p2out,np1,np2,uout,neqn)              
      implicit real (a-h,o-z)                                                  
      dimension p1out(0:np1,0:np2),p2out(0:np1,0:np2),tout(0:nsave)            
      dimension uout(0:np1,0:np2,4,neqn,0:nsave)                               
      common/parm8z/ pi                                                        
      common / qsv27/ itask,npes,icomm                                         
      common / qsv46/ eps8z,cgtl8z,npmx8z,itype,near8z                         
      data lun,lud/0,47/                                                       
      if (itask.gt.0) return                                                   
C     UOUT(I,J,IDER,IEQ,L) = U_IEQ,  if IDER=1                                 
C                            Ux_IEQ, if IDER=2                                 
C                            Uy_IEQ, if IDER=3                                 
C       (possibly as modified by UPRINT,..)                                    
C       at the point (P1OUT(I,J) , P2OUT(I,J))                                 
C       at time/iteration TOUT(L).                                             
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
C!         if (tout(l).ne. qsvlx(2)) nsave0 = l                                
C!78753 continue                                                               
C!      write (lud,78754) nsave0                                               
C!      write (lud,78754) neqn                                                 
C!      write (lud,78754) np1                                                  
C!      write (lud,78754) np2                                                  
C!78754 format (i8)                                                            
C!      do 78756 i=0,np1                                                       
C!      do 78755 j=0,np2                                                       
C!         p1 = p1out(i,j)                                                     
C!         p2 = p2out(i,j)                                                     
C!         p38z = 0.0                                                          
C!         call  qsvcd(p1,p2,p38z)                                             
C!         call  qsvcb(p1,p2,p38z,z18z,z28z,z38z,x,y,z8z,                      
C!     &   d18z,d28z,d38z,1)                                                   
C!         write (lud,78762) p1,p2,x,y                                         
C!78755 continue                                                               
C!78756 continue                                                               
C!      do 78761 l=0,nsave0                                                    
C!         write (lud,78762) tout(l)                                           
C!         do 78760 ieq=1,neqn                                                 
C!         do 78759 ider=1,3                                                   
C!         do 78758 i=0,np1                                                    
C!         do 78757 j=0,np2                                                    
C!            write (lud,78762) uout(i,j,ider,ieq,l)                           
C!78757    continue                                                            
C!78758    continue                                                            
C!78759    continue                                                            
C!78760    continue                                                            
C!78761 continue                                                               
C!78762 format (e16.8)                                                         
C       ******* WRITE talax.m                                                  
C!      call mqsv2dc(itype,lun)                                                
      return                                                                   
      end                                                                      
      subroutine my8q(a)                                                       
      a = 1.0                                                                  
      end                                                                      
                                                                               
                                                                               
      function TQ    (p1,p2)                                                   
      implicit real (a-h,o-z)                                                  
C##############################################################################
C     MESSAGE 340                                                             #
C##############################################################################
      PARAMETER (NWORK = 20)                                                   
      dimension work(nwork)                                                    
      character*40 fname                                                       
      data work(1) /0.0/                                                       
C##############################################################################
C     MESSAGE 278                                                             #
C##############################################################################
      FNAME = 'q.dat                                   '                       
C##############################################################################
C     MESSAGE 132                                                             #
C##############################################################################
      ISET = 1                                                                 
C##############################################################################
C     MESSAGE 133                                                             #
C##############################################################################
      KDEG =          1                                                        
      TQ     =  qsvt(fname,iset,work,nwork,kdeg,p1,p2)                         
      return                                                                   
      end                                                                      
