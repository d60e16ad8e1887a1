C     **************************                                              
C     * TALAX 9.6 MAIN PROGRAM *                                              
C     **************************                                              
C     *** 2D PROBLEM SOLVED (COLLOCATION METHOD) ***                          
C##############################################################################
C     MESSAGE 7                                                               #
C##############################################################################
      implicit double precision (a-h,o-z)
      parameter (neqnmx=  99)
C##############################################################################
C     NP1GRID = number of P1-grid lines                                       #
C##############################################################################
      PARAMETER (NP1GRID = 3)         
C##############################################################################
C     NP2GRID = number of P2-grid lines                                       #
C##############################################################################
      PARAMETER (NP2GRID = 3)         
C##############################################################################
C     MESSAGE 25                                                              #
C##############################################################################
      PARAMETER (NEQN = 10)           
      parameter (np3grid = 1)
C        DIMENSIONS OF WORK ARRAYS                                            
C        SET TO 1 FOR AUTOMATIC ALLOCATION                                    
      PARAMETER (IRWK8Z=           1)
      PARAMETER (IIWK8Z=           1)
      PARAMETER (NXP8Z=101,NYP8Z=101,KDEG8Z=1,NZP8Z=KDEG8Z+1)
C##############################################################################
C     MESSAGE 323                                                             #
C##############################################################################
      PARAMETER (NP1 = 10)            
      PARAMETER (NP2 = 10)            
C##############################################################################
C     MESSAGE 53                                                              #
C##############################################################################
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
      common/dqsv14/ sint8z(20),bint8z(20),slim8z(20),blim8z(20)               
      common/dqsv15/ evlr8z,ev0r,evli8z,ev0i,evcmpx                            
      common/dqsv16/ p8z,evr8z(50),evi8z(50)                                   
      common/dqsv19/ toler(neqnmx),adapt                                       
      common/dqsv30/ econ8z,ncon8z                                             
      common/dqsv45/ perdc(neqnmx)                                             
      common/dqsv46/ eps8z,cgtl8z,npmx8z,itype,near8z                          
      common/dqsv52/ nxa8z,nya8z,nza8z,kd8z                                    
      common/dqsv53/ work8z(nxp8z*nyp8z*nzp8z+9)                               
      common/dqsv64/ amin8z(4*neqnmx),amax8z(4*neqnmx)                         
      common/dqsv76/ mdim8z,nx18z,ny18z,p1a,p1b,p2a,p2b,uout(0:np1,0:np2       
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
      call dqsvwx(p1grid,np1grid,0)                                            
      call dqsvwx(p2grid,np2grid,0)                                            
C        P1GRID DEFINED                                                        
      P1GRID(1) =                                                              
     & 0.0                                                                     
      P1GRID(NP1GRID) =                                                        
     & 1.0                                                                     
C        P2GRID DEFINED                                                        
      P2GRID(1) =                                                              
     & 0.0                                                                     
      P2GRID(NP2GRID) =                                                        
     & 1.0                                                                     
C                                                                              
      p3grid(1) = 0                                                            
      call dqsvwx(p1grid,np1grid,1)                                            
      call dqsvwx(p2grid,np2grid,1)                                            
C##############################################################################
C     MESSAGE 282                                                             #
C##############################################################################
      ISOLVE =          1                                                      
C        *******TIME-DEPENDENT PROBLEM                                         
      itype = 2                                                                
C##############################################################################
C     MESSAGE 17                                                              #
C##############################################################################
      T0 = 0.0                                                                 
      TF =                                                                     
     & 1.0                                                                     
C##############################################################################
C     MESSAGE 18                                                              #
C##############################################################################
      LINEAR = .TRUE.                                                          
C##############################################################################
C     MESSAGE 19                                                              #
C##############################################################################
      ADAPT = .FALSE.                                                          
      TOLER(1) = 0.01                                                          
C##############################################################################
C     MESSAGE 20                                                              #
C##############################################################################
      NOUPDT = .FALSE.                                                         
C##############################################################################
C     MESSAGE 22                                                              #
C##############################################################################
      NSTEPS =                                                                 
     & 5                                                                       
      dt = (tf-t0)/max(nsteps,1)                                               
C##############################################################################
C     MESSAGE 65                                                              #
C##############################################################################
      CRANKN = .TRUE.                                                          
      FDIFF = .FALSE.                                                          
C##############################################################################
C     MESSAGE 28                                                              #
C##############################################################################
      NINT =          0                                                        
C##############################################################################
C     MESSAGE 74                                                              #
C##############################################################################
      NBINT =          0                                                       
C##############################################################################
C     MESSAGE 158                                                             #
C##############################################################################
      LSQFIT = .FALSE.                                                         
C##############################################################################
C     MESSAGE 48                                                              #
C##############################################################################
      RESTRT = .FALSE.                                                         
C     GRIDID = .FALSE. IF FINITE ELEMENT GRID CHANGES BETWEEN DUMP, RESTART    
      GRIDID = .TRUE.                                                          
C##############################################################################
C     MESSAGE 308                                                             #
C##############################################################################
      IPERDC =          0                                                      
C##############################################################################
C     MESSAGE 325                                                             #
C##############################################################################
C        defaults for p1a,p1b,p2a,p2b                                          
      p1a = p1grid(1)                                                          
      p1b = p1grid(np1grid)                                                    
      p2a = p2grid(1)                                                          
      p2b = p2grid(np2grid)                                                    
C        DEFINE P1A,P1B,P2A,P2B IMMEDIATELY BELOW:                             
      call dqsvx3(np1,np2,0,p1a,p1b,p2a,p2b,zr8z,zr8z,hp18z,hp28z,hp38z,       
     &p1out8z,p2out8z,p3out8z,npts8z)                                          
      call dqsvqx(np1grid,np2grid,np3grid,isolve,neqn,ii8z,ir8z,iperdc)        
      if (iiwk8z.gt.1) ii8z = iiwk8z                                           
      if (irwk8z.gt.1) ir8z = irwk8z                                           
C        *******allocate workspace                                             
      allocate (iwrk8z(ii8z),rwrk8z(ir8z))                                     
C        *******DRAW GRID LINES?                                               
      PLOT = .TRUE.                                                            
C        *******call pde solver                                                
      call dqsv3x(p1grid, p2grid, p3grid, np1grid,np2grid, -1, neqn, p1o       
     &ut8z, p2out8z, p3out8z, uout, tout8z, npts8z, t0, dt, nsteps, nout       
     &, nsave, crankn, noupdt, itype, linear, isolve, rwrk8z, ir8z, iwrk       
     &8z, ii8z, iperdc, plot, lsqfit, fdiff, nint, nbint, restrt, gridid       
     &)                                                                        
      deallocate (iwrk8z,rwrk8z)                                               
C        *******read from restart file to array ures8z                         
C      call dqsvr3(1,xres8z,nxp8z,yres8z,nyp8z,zres8z,nzp8z,ures8z,neqn)       
C        *******write array ures8z back to restart file                        
C      call dqsvr3(2,xres8z,nxp8z,yres8z,nyp8z,zres8z,nzp8z,ures8z,neqn)       
C        *******call user-written postprocessor                                
      call postpr(tout8z,nsave,p1out8z,p2out8z,np1,np2,uout,neqn)              
C        *******CONTOUR PLOTS                                                  
C##############################################################################
C     MESSAGE 330                                                             #
C##############################################################################
      IVAR =         30                                                        
      ivara8z = mod(ivar-1,3)+1                                                
      ivarb8z = (ivar-1)/3+1                                                   
C##############################################################################
C     MESSAGE 123                                                             #
C##############################################################################
      ISET1 = 0                                                                
      ISET2 = NSAVE                                                            
      ISINC = 1                                                                
C##############################################################################
C     MESSAGE 260                                                             #
C##############################################################################
      NODIST = .FALSE.                                                         
C                                                                              
      ivar8z = 4*(ivarb8z-1)+ivara8z                                           
      alow = amin8z(ivar8z)                                                    
      ahigh = amax8z(ivar8z)                                                   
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
      do 78756 is8z=iset1,iset2,isinc                                          
      call dqsvln(uout(0,0,ivara8z,ivarb8z,is8z),np1,np2,0,p1a,p1b,p2a,p       
     &2b,zr8z,zr8z,3,ix8z,jy8z,0,title,umin,umax,nodist,fillin,tout8z(is       
     &8z),zr8z,zr8z,zr8z,zr8z,2,ical8z)                                        
78756 continue                                                                 
78755 continue                                                                 
      call endgks                                                              
      stop                                                                     
      end                                                                      
                                                                               
                                                                               
      subroutine tran8z(itrans,p1,p2,p38z)                                     
      implicit double precision (a-h,o-z)                                      
      common /dqsv41/x,y,z8z,x1,x2,x38z,y1,y2,y38z,z18z,z28z,z38z,x11,x2       
     &1,x31,x12,x22,x32,x13,x23,x33,y11,y21,y31,y12,y22,y32,y13,y23,y33,       
     &z11,z21,z31,z12,z22,z32,z13,z23,z33                                      
      common/parm8z/ pi                                                        
C##############################################################################
C     MESSAGE 280                                                             #
C##############################################################################
      ITRANS =          0                                                      
C                                                                              
      z8z = p38z                                                               
      z38z = 1                                                                 
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine pdes8z(yd8z,i8z,j8z,kint8z,p1,p2,p38z,t,uu8z)                 
      implicit double precision (a-h,o-z)                                      
      parameter (neqnmx=  99)                                                  
C        un8z(1,I),un8z(2,I),... hold the (rarely used) values                 
C        of UI,UI1,... from the previous iteration or time step                
      common /dqsv5x/un8z(10,neqnmx)                                           
      common /dqsv18/norm1,norm2,n38z                                          
      double precision norm1,norm2,n38z,normx,normy,nz8z                       
      dimension uu8z(10,neqnmx)                                                
      common/parm8z/ pi                                                        
      zr8z = 0.0                                                               
      U0  = uu8z(1, 1)                                                         
      U01 = uu8z(2, 1)                                                         
      U02 = uu8z(3, 1)                                                         
      U011= uu8z(5, 1)                                                         
      U022= uu8z(6, 1)                                                         
      U012= uu8z(8, 1)                                                         
      U021= uu8z(8, 1)                                                         
      U1a  = uu8z(1, 2)                                                        
      U1a1 = uu8z(2, 2)                                                        
      U1a2 = uu8z(3, 2)                                                        
      U1a11= uu8z(5, 2)                                                        
      U1a22= uu8z(6, 2)                                                        
      U1a12= uu8z(8, 2)                                                        
      U1a21= uu8z(8, 2)                                                        
      U2a  = uu8z(1, 3)                                                        
      U2a1 = uu8z(2, 3)                                                        
      U2a2 = uu8z(3, 3)                                                        
      U2a11= uu8z(5, 3)                                                        
      U2a22= uu8z(6, 3)                                                        
      U2a12= uu8z(8, 3)                                                        
      U2a21= uu8z(8, 3)                                                        
      U3a  = uu8z(1, 4)                                                        
      U3a1 = uu8z(2, 4)                                                        
      U3a2 = uu8z(3, 4)                                                        
      U3a11= uu8z(5, 4)                                                        
      U3a22= uu8z(6, 4)                                                        
      U3a12= uu8z(8, 4)                                                        
      U3a21= uu8z(8, 4)                                                        
      U4a  = uu8z(1, 5)                                                        
      U4a1 = uu8z(2, 5)                                                        
      U4a2 = uu8z(3, 5)                                                        
      U4a11= uu8z(5, 5)                                                        
      U4a22= uu8z(6, 5)                                                        
      U4a12= uu8z(8, 5)                                                        
      U4a21= uu8z(8, 5)                                                        
      U5a  = uu8z(1, 6)                                                        
      U5a1 = uu8z(2, 6)                                                        
      U5a2 = uu8z(3, 6)                                                        
      U5a11= uu8z(5, 6)                                                        
      U5a22= uu8z(6, 6)                                                        
      U5a12= uu8z(8, 6)                                                        
      U5a21= uu8z(8, 6)                                                        
      U6a  = uu8z(1, 7)                                                        
      U6a1 = uu8z(2, 7)                                                        
      U6a2 = uu8z(3, 7)                                                        
      U6a11= uu8z(5, 7)                                                        
      U6a22= uu8z(6, 7)                                                        
      U6a12= uu8z(8, 7)                                                        
      U6a21= uu8z(8, 7)                                                        
      U7a  = uu8z(1, 8)                                                        
      U7a1 = uu8z(2, 8)                                                        
      U7a2 = uu8z(3, 8)                                                        
      U7a11= uu8z(5, 8)                                                        
      U7a22= uu8z(6, 8)                                                        
      U7a12= uu8z(8, 8)                                                        
      U7a21= uu8z(8, 8)                                                        
      U8a  = uu8z(1, 9)                                                        
      U8a1 = uu8z(2, 9)                                                        
      U8a2 = uu8z(3, 9)                                                        
      U8a11= uu8z(5, 9)                                                        
      U8a22= uu8z(6, 9)                                                        
      U8a12= uu8z(8, 9)                                                        
      U8a21= uu8z(8, 9)                                                        
      U9a  = uu8z(1,10)                                                        
      U9a1 = uu8z(2,10)                                                        
      U9a2 = uu8z(3,10)                                                        
      U9a11= uu8z(5,10)                                                        
      U9a22= uu8z(6,10)                                                        
      U9a12= uu8z(8,10)                                                        
      U9a21= uu8z(8,10)                                                        
      call dqsvcd(p1,p2,p38z)                                                  
      call dqsvcb(p1,p2,p38z,norm1,norm2,n38z,x,y,z8z,normx,normy,nz8z,3       
     &)                                                                        
      call dqsvcc(p1,p2,p38z,                                                  
     &          U01,U02,zr8z,U011,U022,zr8z,U012,zr8z,zr8z,                    
     & x,y,z8z,U0x,U0y,uz8z,U0xx,U0yy,uzz8z,U0xy,uxz8z,uyz8z,                  
     & U0yx,uzx8z,uzy8z,dvol,darea)                                            
      U0norm = U0x*normx + U0y*normy                                           
      call dqsvcc(p1,p2,p38z,                                                  
     &          U1a1,U1a2,zr8z,U1a11,U1a22,zr8z,U1a12,zr8z,zr8z,               
     & x,y,z8z,U1ax,U1ay,uz8z,U1axx,U1ayy,uzz8z,U1axy,uxz8z,uyz8z,             
     & U1ayx,uzx8z,uzy8z,dvol,darea)                                           
      U1anorm = U1ax*normx + U1ay*normy                                        
      call dqsvcc(p1,p2,p38z,                                                  
     &          U2a1,U2a2,zr8z,U2a11,U2a22,zr8z,U2a12,zr8z,zr8z,               
     & x,y,z8z,U2ax,U2ay,uz8z,U2axx,U2ayy,uzz8z,U2axy,uxz8z,uyz8z,             
     & U2ayx,uzx8z,uzy8z,dvol,darea)                                           
      U2anorm = U2ax*normx + U2ay*normy                                        
      call dqsvcc(p1,p2,p38z,                                                  
     &          U3a1,U3a2,zr8z,U3a11,U3a22,zr8z,U3a12,zr8z,zr8z,               
     & x,y,z8z,U3ax,U3ay,uz8z,U3axx,U3ayy,uzz8z,U3axy,uxz8z,uyz8z,             
     & U3ayx,uzx8z,uzy8z,dvol,darea)                                           
      U3anorm = U3ax*normx + U3ay*normy                                        
      call dqsvcc(p1,p2,p38z,                                                  
     &          U4a1,U4a2,zr8z,U4a11,U4a22,zr8z,U4a12,zr8z,zr8z,               
     & x,y,z8z,U4ax,U4ay,uz8z,U4axx,U4ayy,uzz8z,U4axy,uxz8z,uyz8z,             
     & U4ayx,uzx8z,uzy8z,dvol,darea)                                           
      U4anorm = U4ax*normx + U4ay*normy                                        
      call dqsvcc(p1,p2,p38z,                                                  
     &          U5a1,U5a2,zr8z,U5a11,U5a22,zr8z,U5a12,zr8z,zr8z,               
     & x,y,z8z,U5ax,U5ay,uz8z,U5axx,U5ayy,uzz8z,U5axy,uxz8z,uyz8z,             
     & U5ayx,uzx8z,uzy8z,dvol,darea)                                           
      U5anorm = U5ax*normx + U5ay*normy                                        
      call dqsvcc(p1,p2,p38z,                                                  
     &          U6a1,U6a2,zr8z,U6a11,U6a22,zr8z,U6a12,zr8z,zr8z,               
     & x,y,z8z,U6ax,U6ay,uz8z,U6axx,U6ayy,uzz8z,U6axy,uxz8z,uyz8z,             
     & U6ayx,uzx8z,uzy8z,dvol,darea)                                           
      U6anorm = U6ax*normx + U6ay*normy                                        
      call dqsvcc(p1,p2,p38z,                                                  
     &          U7a1,U7a2,zr8z,U7a11,U7a22,zr8z,U7a12,zr8z,zr8z,               
     & x,y,z8z,U7ax,U7ay,uz8z,U7axx,U7ayy,uzz8z,U7axy,uxz8z,uyz8z,             
     & U7ayx,uzx8z,uzy8z,dvol,darea)                                           
      U7anorm = U7ax*normx + U7ay*normy                                        
      call dqsvcc(p1,p2,p38z,                                                  
     &          U8a1,U8a2,zr8z,U8a11,U8a22,zr8z,U8a12,zr8z,zr8z,               
     & x,y,z8z,U8ax,U8ay,uz8z,U8axx,U8ayy,uzz8z,U8axy,uxz8z,uyz8z,             
     & U8ayx,uzx8z,uzy8z,dvol,darea)                                           
      U8anorm = U8ax*normx + U8ay*normy                                        
      call dqsvcc(p1,p2,p38z,                                                  
     &          U9a1,U9a2,zr8z,U9a11,U9a22,zr8z,U9a12,zr8z,zr8z,               
     & x,y,z8z,U9ax,U9ay,uz8z,U9axx,U9ayy,uzz8z,U9axy,uxz8z,uyz8z,             
     & U9ayx,uzx8z,uzy8z,dvol,darea)                                           
      U9anorm = U9ax*normx + U9ay*normy                                        
                          if (i8z.eq.0) then                                   
      yd8z = 0.0                                                               
C##############################################################################
C     MESSAGE 287                                                             #
C##############################################################################
C                                                  INTEGRAL1 DEFINED           
C     if (kint8z.eq.1) yd8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C##############################################################################
C     MESSAGE 291                                                             #
C##############################################################################
C                                                  BND. INTEGRAL1 DEFINED      
C     if (kint8z.eq.-1) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
      if (kint8z.gt.0) yd8z = yd8z*dvol                                        
      if (kint8z.lt.0) yd8z = yd8z*darea                                       
                          else                                                 
C##############################################################################
C     MESSAGE 303                                                             #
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
      if (i8z.eq.    1) yd8z =                                                 
     & U0xx+U0yy                                                               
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
      if (i8z.eq.    2) yd8z =                                                 
     & U1axx+U1ayy                                                             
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
      if (i8z.eq.    3) yd8z =                                                 
     & U2axx+U2ayy                                                             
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
      if (i8z.eq.    4) yd8z =                                                 
     & U3axx+U3ayy                                                             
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
      if (i8z.eq.    5) yd8z =                                                 
     & U4axx+U4ayy                                                             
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
      if (i8z.eq.    6) yd8z =                                                 
     & U5axx+U5ayy                                                             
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
      if (i8z.eq.    7) yd8z =                                                 
     & U6axx+U6ayy                                                             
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
      if (i8z.eq.    8) yd8z =                                                 
     & U7axx+U7ayy                                                             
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
      if (i8z.eq.    9) yd8z =                                                 
     & U8axx+U8ayy                                                             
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
      if (i8z.eq.   10) yd8z =                                                 
     & U9axx+U9ayy                                                             
                else                                                           
                endif                                                          
                          endif                                                
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function u8z(i8z,p1,p2,p38z,t0)                                          
      implicit double precision (a-h,o-z)                                      
      common/parm8z/ pi                                                        
      call dqsvcd(p1,p2,p38z)                                                  
      call dqsvcb(p1,p2,p38z,z18z,z28z,z38z,x,y,z8z,d18z,d28z,d38z,1)          
      u8z = 0.0                                                                
C##############################################################################
C     MESSAGE 306                                                             #
C##############################################################################
C                                                  U00 DEFINED                 
C     if (i8z.eq.    1) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  U1a0 DEFINED                
C     if (i8z.eq.    2) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  U2a0 DEFINED                
C     if (i8z.eq.    3) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  U3a0 DEFINED                
C     if (i8z.eq.    4) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  U4a0 DEFINED                
C     if (i8z.eq.    5) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  U5a0 DEFINED                
C     if (i8z.eq.    6) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  U6a0 DEFINED                
C     if (i8z.eq.    7) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  U7a0 DEFINED                
C     if (i8z.eq.    8) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  U8a0 DEFINED                
C     if (i8z.eq.    9) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  U9a0 DEFINED                
C     if (i8z.eq.   10) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine gb8z(gd8z,ifac8z,i8z,j8z,p1,p2,p38z,t,uu8z)                   
      implicit double precision (a-h,o-z)                                      
      parameter (neqnmx=  99)                                                  
      dimension uu8z(10,neqnmx)                                                
C        un8z(1,I),un8z(2,I),... hold the (rarely used) values                 
C        of UI,UI1,... from the previous iteration or time step                
      common /dqsv5x/ un8z(10,neqnmx)                                          
      common /dqsv18/norm1,norm2,n38z                                          
      double precision none,norm1,norm2,n38z,normx,normy,nz8z                  
      common/parm8z/ pi                                                        
      none = dqsvlx(2)                                                         
      zr8z = 0.0                                                               
      U0  = uu8z(1, 1)                                                         
      U01 = uu8z(2, 1)                                                         
      U02 = uu8z(3, 1)                                                         
      U1a  = uu8z(1, 2)                                                        
      U1a1 = uu8z(2, 2)                                                        
      U1a2 = uu8z(3, 2)                                                        
      U2a  = uu8z(1, 3)                                                        
      U2a1 = uu8z(2, 3)                                                        
      U2a2 = uu8z(3, 3)                                                        
      U3a  = uu8z(1, 4)                                                        
      U3a1 = uu8z(2, 4)                                                        
      U3a2 = uu8z(3, 4)                                                        
      U4a  = uu8z(1, 5)                                                        
      U4a1 = uu8z(2, 5)                                                        
      U4a2 = uu8z(3, 5)                                                        
      U5a  = uu8z(1, 6)                                                        
      U5a1 = uu8z(2, 6)                                                        
      U5a2 = uu8z(3, 6)                                                        
      U6a  = uu8z(1, 7)                                                        
      U6a1 = uu8z(2, 7)                                                        
      U6a2 = uu8z(3, 7)                                                        
      U7a  = uu8z(1, 8)                                                        
      U7a1 = uu8z(2, 8)                                                        
      U7a2 = uu8z(3, 8)                                                        
      U8a  = uu8z(1, 9)                                                        
      U8a1 = uu8z(2, 9)                                                        
      U8a2 = uu8z(3, 9)                                                        
      U9a  = uu8z(1,10)                                                        
      U9a1 = uu8z(2,10)                                                        
      U9a2 = uu8z(3,10)                                                        
      call dqsvcd(p1,p2,p38z)                                                  
      call dqsvcb(p1,p2,p38z,norm1,norm2,n38z,x,y,z8z,normx,normy,nz8z,3       
     &)                                                                        
      call dqsvcb(                                                             
     & p1,p2,p38z,U01,U02,zr8z,x,y,z8z,U0x,U0y,uz8z,2)                         
      U0norm = U0x*normx + U0y*normy                                           
      call dqsvcb(                                                             
     & p1,p2,p38z,U1a1,U1a2,zr8z,x,y,z8z,U1ax,U1ay,uz8z,2)                     
      U1anorm = U1ax*normx + U1ay*normy                                        
      call dqsvcb(                                                             
     & p1,p2,p38z,U2a1,U2a2,zr8z,x,y,z8z,U2ax,U2ay,uz8z,2)                     
      U2anorm = U2ax*normx + U2ay*normy                                        
      call dqsvcb(                                                             
     & p1,p2,p38z,U3a1,U3a2,zr8z,x,y,z8z,U3ax,U3ay,uz8z,2)                     
      U3anorm = U3ax*normx + U3ay*normy                                        
      call dqsvcb(                                                             
     & p1,p2,p38z,U4a1,U4a2,zr8z,x,y,z8z,U4ax,U4ay,uz8z,2)                     
      U4anorm = U4ax*normx + U4ay*normy                                        
      call dqsvcb(                                                             
     & p1,p2,p38z,U5a1,U5a2,zr8z,x,y,z8z,U5ax,U5ay,uz8z,2)                     
      U5anorm = U5ax*normx + U5ay*normy                                        
      call dqsvcb(                                                             
     & p1,p2,p38z,U6a1,U6a2,zr8z,x,y,z8z,U6ax,U6ay,uz8z,2)                     
      U6anorm = U6ax*normx + U6ay*normy                                        
      call dqsvcb(                                                             
     & p1,p2,p38z,U7a1,U7a2,zr8z,x,y,z8z,U7ax,U7ay,uz8z,2)                     
      U7anorm = U7ax*normx + U7ay*normy                                        
      call dqsvcb(                                                             
     & p1,p2,p38z,U8a1,U8a2,zr8z,x,y,z8z,U8ax,U8ay,uz8z,2)                     
      U8anorm = U8ax*normx + U8ay*normy                                        
      call dqsvcb(                                                             
     & p1,p2,p38z,U9a1,U9a2,zr8z,x,y,z8z,U9ax,U9ay,uz8z,2)                     
      U9anorm = U9ax*normx + U9ay*normy                                        
      if (j8z.eq.0) gd8z = 0.0                                                 
C##############################################################################
C     MESSAGE 312                                                             #
C##############################################################################
            if (ifac8z.eq. 1) then                                             
C##############################################################################
C     MESSAGE 313                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  G1 DEFINED                  
      if (i8z.eq.    1) gd8z =                                                 
     & U0                                                                      
C                                                  G2 DEFINED                  
      if (i8z.eq.    2) gd8z =                                                 
     & U1a                                                                     
C                                                  G3 DEFINED                  
      if (i8z.eq.    3) gd8z =                                                 
     & U2a                                                                     
C                                                  G4 DEFINED                  
      if (i8z.eq.    4) gd8z =                                                 
     & U3a                                                                     
C                                                  G5 DEFINED                  
      if (i8z.eq.    5) gd8z =                                                 
     & U4a                                                                     
C                                                  G6 DEFINED                  
      if (i8z.eq.    6) gd8z =                                                 
     & U5a                                                                     
C                                                  G7 DEFINED                  
      if (i8z.eq.    7) gd8z =                                                 
     & U6a                                                                     
C                                                  G8 DEFINED                  
      if (i8z.eq.    8) gd8z =                                                 
     & U7a                                                                     
C                                                  G9 DEFINED                  
      if (i8z.eq.    9) gd8z =                                                 
     & U8a                                                                     
C                                                  G10 DEFINED                 
      if (i8z.eq.   10) gd8z =                                                 
     & U9a                                                                     
                          else                                                 
                          endif                                                
            endif                                                              
            if (ifac8z.eq. 2) then                                             
C##############################################################################
C     MESSAGE 314                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  G1 DEFINED                  
      if (i8z.eq.    1) gd8z =                                                 
     & U0                                                                      
C                                                  G2 DEFINED                  
      if (i8z.eq.    2) gd8z =                                                 
     & U1a                                                                     
C                                                  G3 DEFINED                  
      if (i8z.eq.    3) gd8z =                                                 
     & U2a                                                                     
C                                                  G4 DEFINED                  
      if (i8z.eq.    4) gd8z =                                                 
     & U3a                                                                     
C                                                  G5 DEFINED                  
      if (i8z.eq.    5) gd8z =                                                 
     & U4a                                                                     
C                                                  G6 DEFINED                  
      if (i8z.eq.    6) gd8z =                                                 
     & U5a                                                                     
C                                                  G7 DEFINED                  
      if (i8z.eq.    7) gd8z =                                                 
     & U6a                                                                     
C                                                  G8 DEFINED                  
      if (i8z.eq.    8) gd8z =                                                 
     & U7a                                                                     
C                                                  G9 DEFINED                  
      if (i8z.eq.    9) gd8z =                                                 
     & U8a                                                                     
C                                                  G10 DEFINED                 
      if (i8z.eq.   10) gd8z =                                                 
     & U9a                                                                     
                          else                                                 
                          endif                                                
            endif                                                              
            if (ifac8z.eq. 3) then                                             
C##############################################################################
C     MESSAGE 315                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  G1 DEFINED                  
      if (i8z.eq.    1) gd8z =                                                 
     & U0                                                                      
C                                                  G2 DEFINED                  
      if (i8z.eq.    2) gd8z =                                                 
     & U1a                                                                     
C                                                  G3 DEFINED                  
      if (i8z.eq.    3) gd8z =                                                 
     & U2a                                                                     
C                                                  G4 DEFINED                  
      if (i8z.eq.    4) gd8z =                                                 
     & U3a                                                                     
C                                                  G5 DEFINED                  
      if (i8z.eq.    5) gd8z =                                                 
     & U4a                                                                     
C                                                  G6 DEFINED                  
      if (i8z.eq.    6) gd8z =                                                 
     & U5a                                                                     
C                                                  G7 DEFINED                  
      if (i8z.eq.    7) gd8z =                                                 
     & U6a                                                                     
C                                                  G8 DEFINED                  
      if (i8z.eq.    8) gd8z =                                                 
     & U7a                                                                     
C                                                  G9 DEFINED                  
      if (i8z.eq.    9) gd8z =                                                 
     & U8a                                                                     
C                                                  G10 DEFINED                 
      if (i8z.eq.   10) gd8z =                                                 
     & U9a                                                                     
                          else                                                 
                          endif                                                
            endif                                                              
            if (ifac8z.eq. 4) then                                             
C##############################################################################
C     MESSAGE 316                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  G1 DEFINED                  
      if (i8z.eq.    1) gd8z =                                                 
     & U0                                                                      
C                                                  G2 DEFINED                  
      if (i8z.eq.    2) gd8z =                                                 
     & U1a                                                                     
C                                                  G3 DEFINED                  
      if (i8z.eq.    3) gd8z =                                                 
     & U2a                                                                     
C                                                  G4 DEFINED                  
      if (i8z.eq.    4) gd8z =                                                 
     & U3a                                                                     
C                                                  G5 DEFINED                  
      if (i8z.eq.    5) gd8z =                                                 
     & U4a                                                                     
C                                                  G6 DEFINED                  
      if (i8z.eq.    6) gd8z =                                                 
     & U5a                                                                     
C                                                  G7 DEFINED                  
      if (i8z.eq.    7) gd8z =                                                 
     & U6a                                                                     
C                                                  G8 DEFINED                  
      if (i8z.eq.    8) gd8z =                                                 
     & U7a                                                                     
C                                                  G9 DEFINED                  
      if (i8z.eq.    9) gd8z =                                                 
     & U8a                                                                     
C                                                  G10 DEFINED                 
      if (i8z.eq.   10) gd8z =                                                 
     & U9a                                                                     
                          else                                                 
                          endif                                                
            endif                                                              
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine pmod8z(p1,p2,p38z,t,uu8z,uprint,uxprint,uyprint,uzp8z)        
      implicit double precision (a-h,o-z)                                      
      dimension uu8z(10,*),uprint(*),uxprint(*),uyprint(*),uzp8z(*)            
      common/dqsv14/sint(20),bint(20),slim8z(20),blim8z(20)                    
      common/parm8z/ pi                                                        
      zr8z = 0.0                                                               
      U0  = uu8z(1, 1)                                                         
      U01 = uu8z(2, 1)                                                         
      U02 = uu8z(3, 1)                                                         
      U011= uu8z(5, 1)                                                         
      U022= uu8z(6, 1)                                                         
      U012= uu8z(8, 1)                                                         
      U021= uu8z(8, 1)                                                         
      U1a  = uu8z(1, 2)                                                        
      U1a1 = uu8z(2, 2)                                                        
      U1a2 = uu8z(3, 2)                                                        
      U1a11= uu8z(5, 2)                                                        
      U1a22= uu8z(6, 2)                                                        
      U1a12= uu8z(8, 2)                                                        
      U1a21= uu8z(8, 2)                                                        
      U2a  = uu8z(1, 3)                                                        
      U2a1 = uu8z(2, 3)                                                        
      U2a2 = uu8z(3, 3)                                                        
      U2a11= uu8z(5, 3)                                                        
      U2a22= uu8z(6, 3)                                                        
      U2a12= uu8z(8, 3)                                                        
      U2a21= uu8z(8, 3)                                                        
      U3a  = uu8z(1, 4)                                                        
      U3a1 = uu8z(2, 4)                                                        
      U3a2 = uu8z(3, 4)                                                        
      U3a11= uu8z(5, 4)                                                        
      U3a22= uu8z(6, 4)                                                        
      U3a12= uu8z(8, 4)                                                        
      U3a21= uu8z(8, 4)                                                        
      U4a  = uu8z(1, 5)                                                        
      U4a1 = uu8z(2, 5)                                                        
      U4a2 = uu8z(3, 5)                                                        
      U4a11= uu8z(5, 5)                                                        
      U4a22= uu8z(6, 5)                                                        
      U4a12= uu8z(8, 5)                                                        
      U4a21= uu8z(8, 5)                                                        
      U5a  = uu8z(1, 6)                                                        
      U5a1 = uu8z(2, 6)                                                        
      U5a2 = uu8z(3, 6)                                                        
      U5a11= uu8z(5, 6)                                                        
      U5a22= uu8z(6, 6)                                                        
      U5a12= uu8z(8, 6)                                                        
      U5a21= uu8z(8, 6)                                                        
      U6a  = uu8z(1, 7)                                                        
      U6a1 = uu8z(2, 7)                                                        
      U6a2 = uu8z(3, 7)                                                        
      U6a11= uu8z(5, 7)                                                        
      U6a22= uu8z(6, 7)                                                        
      U6a12= uu8z(8, 7)                                                        
      U6a21= uu8z(8, 7)                                                        
      U7a  = uu8z(1, 8)                                                        
      U7a1 = uu8z(2, 8)                                                        
      U7a2 = uu8z(3, 8)                                                        
      U7a11= uu8z(5, 8)                                                        
      U7a22= uu8z(6, 8)                                                        
      U7a12= uu8z(8, 8)                                                        
      U7a21= uu8z(8, 8)                                                        
      U8a  = uu8z(1, 9)                                                        
      U8a1 = uu8z(2, 9)                                                        
      U8a2 = uu8z(3, 9)                                                        
      U8a11= uu8z(5, 9)                                                        
      U8a22= uu8z(6, 9)                                                        
      U8a12= uu8z(8, 9)                                                        
      U8a21= uu8z(8, 9)                                                        
      U9a  = uu8z(1,10)                                                        
      U9a1 = uu8z(2,10)                                                        
      U9a2 = uu8z(3,10)                                                        
      U9a11= uu8z(5,10)                                                        
      U9a22= uu8z(6,10)                                                        
      U9a12= uu8z(8,10)                                                        
      U9a21= uu8z(8,10)                                                        
      call dqsvcd(p1,p2,p38z)                                                  
      call dqsvcc(p1,p2,p38z,                                                  
     &          U01,U02,zr8z,U011,U022,zr8z,U012,zr8z,zr8z,                    
     & x,y,z8z,U0x,U0y,uz8z,U0xx,U0yy,uzz8z,U0xy,uxz8z,uyz8z,                  
     & U0yx,uzx8z,uzy8z,dvol8z,dare8z)                                         
      uxprint( 1) = U0x                                                        
      uyprint( 1) = U0y                                                        
      call dqsvcc(p1,p2,p38z,                                                  
     &          U1a1,U1a2,zr8z,U1a11,U1a22,zr8z,U1a12,zr8z,zr8z,               
     & x,y,z8z,U1ax,U1ay,uz8z,U1axx,U1ayy,uzz8z,U1axy,uxz8z,uyz8z,             
     & U1ayx,uzx8z,uzy8z,dvol8z,dare8z)                                        
      uxprint( 2) = U1ax                                                       
      uyprint( 2) = U1ay                                                       
      call dqsvcc(p1,p2,p38z,                                                  
     &          U2a1,U2a2,zr8z,U2a11,U2a22,zr8z,U2a12,zr8z,zr8z,               
     & x,y,z8z,U2ax,U2ay,uz8z,U2axx,U2ayy,uzz8z,U2axy,uxz8z,uyz8z,             
     & U2ayx,uzx8z,uzy8z,dvol8z,dare8z)                                        
      uxprint( 3) = U2ax                                                       
      uyprint( 3) = U2ay                                                       
      call dqsvcc(p1,p2,p38z,                                                  
     &          U3a1,U3a2,zr8z,U3a11,U3a22,zr8z,U3a12,zr8z,zr8z,               
     & x,y,z8z,U3ax,U3ay,uz8z,U3axx,U3ayy,uzz8z,U3axy,uxz8z,uyz8z,             
     & U3ayx,uzx8z,uzy8z,dvol8z,dare8z)                                        
      uxprint( 4) = U3ax                                                       
      uyprint( 4) = U3ay                                                       
      call dqsvcc(p1,p2,p38z,                                                  
     &          U4a1,U4a2,zr8z,U4a11,U4a22,zr8z,U4a12,zr8z,zr8z,               
     & x,y,z8z,U4ax,U4ay,uz8z,U4axx,U4ayy,uzz8z,U4axy,uxz8z,uyz8z,             
     & U4ayx,uzx8z,uzy8z,dvol8z,dare8z)                                        
      uxprint( 5) = U4ax                                                       
      uyprint( 5) = U4ay                                                       
      call dqsvcc(p1,p2,p38z,                                                  
     &          U5a1,U5a2,zr8z,U5a11,U5a22,zr8z,U5a12,zr8z,zr8z,               
     & x,y,z8z,U5ax,U5ay,uz8z,U5axx,U5ayy,uzz8z,U5axy,uxz8z,uyz8z,             
     & U5ayx,uzx8z,uzy8z,dvol8z,dare8z)                                        
      uxprint( 6) = U5ax                                                       
      uyprint( 6) = U5ay                                                       
      call dqsvcc(p1,p2,p38z,                                                  
     &          U6a1,U6a2,zr8z,U6a11,U6a22,zr8z,U6a12,zr8z,zr8z,               
     & x,y,z8z,U6ax,U6ay,uz8z,U6axx,U6ayy,uzz8z,U6axy,uxz8z,uyz8z,             
     & U6ayx,uzx8z,uzy8z,dvol8z,dare8z)                                        
      uxprint( 7) = U6ax                                                       
      uyprint( 7) = U6ay                                                       
      call dqsvcc(p1,p2,p38z,                                                  
     &          U7a1,U7a2,zr8z,U7a11,U7a22,zr8z,U7a12,zr8z,zr8z,               
     & x,y,z8z,U7ax,U7ay,uz8z,U7axx,U7ayy,uzz8z,U7axy,uxz8z,uyz8z,             
     & U7ayx,uzx8z,uzy8z,dvol8z,dare8z)                                        
      uxprint( 8) = U7ax                                                       
      uyprint( 8) = U7ay                                                       
      call dqsvcc(p1,p2,p38z,                                                  
     &          U8a1,U8a2,zr8z,U8a11,U8a22,zr8z,U8a12,zr8z,zr8z,               
     & x,y,z8z,U8ax,U8ay,uz8z,U8axx,U8ayy,uzz8z,U8axy,uxz8z,uyz8z,             
     & U8ayx,uzx8z,uzy8z,dvol8z,dare8z)                                        
      uxprint( 9) = U8ax                                                       
      uyprint( 9) = U8ay                                                       
      call dqsvcc(p1,p2,p38z,                                                  
     &          U9a1,U9a2,zr8z,U9a11,U9a22,zr8z,U9a12,zr8z,zr8z,               
     & x,y,z8z,U9ax,U9ay,uz8z,U9axx,U9ayy,uzz8z,U9axy,uxz8z,uyz8z,             
     & U9ayx,uzx8z,uzy8z,dvol8z,dare8z)                                        
      uxprint(10) = U9ax                                                       
      uyprint(10) = U9ay                                                       
C##############################################################################
C     MESSAGE 322                                                             #
C##############################################################################
C        DEFINE UPRINT(*),UXPRINT(*),UYPRINT(*) HERE:                          
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function axis8z(i8z,p1,p2,p38z,ical8z)                                   
      implicit double precision (a-h,o-z)                                      
      call dqsvcd(p1,p2,p38z)                                                  
      call dqsvcb(p1,p2,p38z,z18z,z28z,z38z,x,y,z8z,d18z,d28z,d38z,1)          
      if (i8z.eq.1) axis8z = x                                                 
      if (i8z.eq.2) axis8z = y                                                 
      return                                                                   
      end                                                                      
C        dummy routines                                                        
      subroutine xy8z(i8z,iarc8z,s,x,y,s0,sf)                                  
      implicit double precision (a-h,o-z)                                      
      return                                                                   
      end                                                                      
      subroutine dis8z(x,y,ktri,triden,shape)                                  
      implicit double precision (a-h,o-z)                                      
      return                                                                   
      end                                                                      
      function fb8z(i8z,iarc8z,ktri,s,x,y,t)                                   
      implicit double precision (a-h,o-z)                                      
      fb8z = 0                                                                 
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine postpr(tout,nsave,p1out,p2out,np1,np2,uout,neqn)              
      implicit double precision (a-h,o-z)                                      
      dimension p1out(0:np1,0:np2),p2out(0:np1,0:np2),tout(0:nsave)            
      dimension uout(0:np1,0:np2,4,neqn,0:nsave)                               
      common/parm8z/ pi                                                        
      common /dqsv27/ itask,npes,icomm                                         
      common /dqsv46/ eps8z,cgtl8z,npmx8z,itype,near8z                         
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
C!         if (tout(l).ne.dqsvlx(2)) nsave0 = l                                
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
C!         call dqsvcd(p1,p2,p38z)                                             
C!         call dqsvcb(p1,p2,p38z,z18z,z28z,z38z,x,y,z8z,                      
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
