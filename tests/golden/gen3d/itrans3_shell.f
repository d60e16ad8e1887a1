C     **************************                                              
C     * TALAX 9.6 MAIN PROGRAM *                                              
C     **************************                                              
C     *** 3D PROBLEM SOLVED ***                                               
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
      PARAMETER (NP2GRID = 4)         
C##############################################################################
C     NP3GRID = number of P3-grid lines                                       #
C##############################################################################
      PARAMETER (NP3GRID = 3)         
C##############################################################################
C     MESSAGE 25                                                              #
C##############################################################################
      PARAMETER (NEQN = 1)            
C        DIMENSIONS OF WORK ARRAYS                                            
C        SET TO 1 FOR AUTOMATIC ALLOCATION                                    
      PARAMETER (IRWK8Z=           1)
      PARAMETER (IIWK8Z=           1)
      PARAMETER (NXP8Z=41,NYP8Z=41,NZP8Z=41,KDEG8Z=1)
C##############################################################################
C     MESSAGE 377                                                             #
C##############################################################################
      PARAMETER (NP1 = 2)             
      PARAMETER (NP2 = 2)             
      PARAMETER (NP3 = 2)             
C##############################################################################
C     MESSAGE 53                                                              #
C##############################################################################
      PARAMETER (NSAVE = 3)           
      common/parm8z/ pi
      dimension p1grid(np1grid),p2grid(np2grid),p3grid(np3grid),p1out8z(       
     &0:np1,0:np2,0:np3),p2out8z(0:np1,0:np2,0:np3),p3out8z(0:np1,0:np2,       
     &0:np3),p1cross(100),p2cross(100),p3cross(100),tout8z(0:nsave)            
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
      common/dqsv77/ nx18z,ny18z,nz18z,p1a,p1b,p2a,p2b,p3a,p3b,uout(0:np       
     &1,0:np2,0:np3,4,neqn,0:nsave)                                            
      pi = 4.0*atan(1.d0)                                                      
      nxa8z = nxp8z                                                            
      nya8z = nyp8z                                                            
      nza8z = nzp8z                                                            
      nx18z = np1+1                                                            
      ny18z = np2+1                                                            
      nz18z = np3+1                                                            
      kd8z = kdeg8z                                                            
C##############################################################################
C     MESSAGE 8                                                               #
C##############################################################################
      NPROB = 1                                                                
      do 78755 iprob=1,nprob                                                   
C##############################################################################
C     MESSAGE 341                                                             #
C##############################################################################
C##############################################################################
C     MESSAGE 343                                                             #
C##############################################################################
      call dqsvwx(p1grid,np1grid,0)                                            
      call dqsvwx(p2grid,np2grid,0)                                            
      call dqsvwx(p3grid,np3grid,0)                                            
C        P1GRID DEFINED                                                        
      P1GRID(1) =                                                              
     & 1.0                                                                     
      P1GRID(NP1GRID) =                                                        
     & 2.0                                                                     
C        P2GRID DEFINED                                                        
      P2GRID(1) =                                                              
     & 0.0                                                                     
      P2GRID(NP2GRID) =                                                        
     & PI/2                                                                    
C        P3GRID DEFINED                                                        
      P3GRID(1) =                                                              
     & 0.0                                                                     
      P3GRID(NP3GRID) =                                                        
     & 1.0                                                                     
      call dqsvwx(p1grid,np1grid,1)                                            
      call dqsvwx(p2grid,np2grid,1)                                            
      call dqsvwx(p3grid,np3grid,1)                                            
C##############################################################################
C     MESSAGE 282                                                             #
C##############################################################################
      ISOLVE =          3                                                      
C        *******TIME-DEPENDENT PROBLEM                                         
      itype = 2                                                                
C##############################################################################
C     MESSAGE 17                                                              #
C##############################################################################
      T0 = 0.0                                                                 
      TF =                                                                     
     & 1                                                                       
C##############################################################################
C     MESSAGE 18                                                              #
C##############################################################################
      LINEAR = .TRUE.                                                          
C##############################################################################
C     MESSAGE 19                                                              #
C##############################################################################
      ADAPT = .TRUE.                                                           
      TOLER(1) = 0.01                                                          
C##############################################################################
C     MESSAGE 20                                                              #
C##############################################################################
      NOUPDT = .FALSE.                                                         
C##############################################################################
C     MESSAGE 21                                                              #
C##############################################################################
      NSTEPS =                                                                 
     & 10                                                                      
      dt = (tf-t0)/max(nsteps,1)                                               
C##############################################################################
C     MESSAGE 65                                                              #
C##############################################################################
      CRANKN = .FALSE.                                                         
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
C     MESSAGE 368                                                             #
C##############################################################################
      IPERDC =          2                                                      
C##############################################################################
C     MESSAGE 379                                                             #
C##############################################################################
C        defaults for p1a,p1b,p2a,p2b,p3a,p3b                                  
      p1a = p1grid(1)                                                          
      p1b = p1grid(np1grid)                                                    
      p2a = p2grid(1)                                                          
      p2b = p2grid(np2grid)                                                    
      p3a = p3grid(1)                                                          
      p3b = p3grid(np3grid)                                                    
C        DEFINE P1A,P1B,P2A,P2B,P3A,P3B IMMEDIATELY BELOW:                     
      call dqsvx3(np1,np2,np3,p1a,p1b,p2a,p2b,p3a,p3b,hp18z,hp28z,hp38z,       
     &p1out8z,p2out8z,p3out8z,npts8z)                                          
      call dqsvqx(np1grid,np2grid,np3grid,isolve,neqn,ii8z,ir8z,iperdc)        
      if (iiwk8z.gt.1) ii8z = iiwk8z                                           
      if (irwk8z.gt.1) ir8z = irwk8z                                           
C        *******allocate workspace                                             
      allocate (iwrk8z(ii8z),rwrk8z(ir8z))                                     
C        *******DRAW GRID LINES?                                               
      PLOT = .TRUE.                                                            
C        *******call pde solver                                                
      call dqsv3x(p1grid, p2grid, p3grid, np1grid, np2grid, np3grid, neq       
     &n, p1out8z, p2out8z, p3out8z, uout, tout8z, npts8z, t0, dt, nsteps       
     &, nout, nsave, crankn, noupdt, itype, linear, isolve, rwrk8z, ir8z       
     &, iwrk8z, ii8z, iperdc, plot, lsqfit, fdiff, nint, nbint, restrt,        
     &gridid)                                                                  
      deallocate (iwrk8z,rwrk8z)                                               
C        *******read from restart file to array ures8z                         
C      call dqsvr3(1,xres8z,nxp8z,yres8z,nyp8z,zres8z,nzp8z,ures8z,neqn)       
C        *******write array ures8z back to restart file                        
C      call dqsvr3(2,xres8z,nxp8z,yres8z,nyp8z,zres8z,nzp8z,ures8z,neqn)       
C        *******call user-written postprocessor                                
      call postpr(tout8z,nsave,p1out8z,p2out8z,p3out8z,np1,np2,np3,uout,       
     &neqn,p1grid,p2grid,p3grid,np1grid,np2grid,np3grid)                       
78755 continue                                                                 
      call endgks                                                              
      stop                                                                     
      end                                                                      
                                                                               
                                                                               
      subroutine tran8z(itrans,p1,p2,p3)                                       
      implicit double precision (a-h,o-z)                                      
      common /dqsv41/x,y,z,x1,x2,x3,y1,y2,y3,z1,z2,z3,x11,x21,x31,x12,x2       
     &2,x32,x13,x23,x33,y11,y21,y31,y12,y22,y32,y13,y23,y33,z11,z21,z31,       
     &z12,z22,z32,z13,z23,z33                                                  
      common/parm8z/ pi                                                        
C##############################################################################
C     MESSAGE 342                                                             #
C##############################################################################
      ITRANS =          3                                                      
      X =                                                                      
     & P1*COS(P2)                                                              
      Y =                                                                      
     & P1*SIN(P2)                                                              
      Z =                                                                      
     & P3                                                                      
C                                                                              
      X1 =                                                                     
     & COS(P2)                                                                 
      X2 =                                                                     
     & -P1*SIN(P2)                                                             
      X3 =                                                                     
     & 0                                                                       
C                                                                              
      Y1 =                                                                     
     & SIN(P2)                                                                 
      Y2 =                                                                     
     & P1*COS(P2)                                                              
      Y3 =                                                                     
     & 0                                                                       
C                                                                              
      Z1 =                                                                     
     & 0                                                                       
      Z2 =                                                                     
     & 0                                                                       
      Z3 =                                                                     
     & 1                                                                       
C                                                                              
      X11 =                                                                    
     & 0                                                                       
      X12 =                                                                    
     & -SIN(P2)                                                                
      X13 =                                                                    
     & 0                                                                       
      X22 =                                                                    
     & -P1*COS(P2)                                                             
      X23 =                                                                    
     & 0                                                                       
      X33 =                                                                    
     & 0                                                                       
C                                                                              
      Y11 =                                                                    
     & 0                                                                       
      Y12 =                                                                    
     & COS(P2)                                                                 
      Y13 =                                                                    
     & 0                                                                       
      Y22 =                                                                    
     & -P1*SIN(P2)                                                             
      Y23 =                                                                    
     & 0                                                                       
      Y33 =                                                                    
     & 0                                                                       
C                                                                              
      Z11 =                                                                    
     & 0                                                                       
      Z12 =                                                                    
     & 0                                                                       
      Z13 =                                                                    
     & 0                                                                       
      Z22 =                                                                    
     & 0                                                                       
      Z23 =                                                                    
     & 0                                                                       
      Z33 =                                                                    
     & 0                                                                       
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine pdes8z(yd8z,i8z,j8z,kint8z,p1,p2,p3,t,uu8z)                   
      implicit double precision (a-h,o-z)                                      
      parameter (neqnmx=  99)                                                  
C        un8z(1,I),un8z(2,I),... hold the (rarely used) values                 
C        of UI,UI1,... from the previous iteration or time step                
      common /dqsv5x/un8z(10,neqnmx)                                           
      common /dqsv18/norm1,norm2,norm3                                         
      double precision norm1,norm2,norm3,normx,normy,normz                     
      dimension uu8z(10,neqnmx)                                                
      common/parm8z/ pi                                                        
      U  = uu8z(1, 1)                                                          
      U1 = uu8z(2, 1)                                                          
      U2 = uu8z(3, 1)                                                          
      U3 = uu8z(4, 1)                                                          
      U11= uu8z(5, 1)                                                          
      U22= uu8z(6, 1)                                                          
      U33= uu8z(7, 1)                                                          
      U12= uu8z(8, 1)                                                          
      U21= uu8z(8, 1)                                                          
      U13= uu8z(9, 1)                                                          
      U31= uu8z(9, 1)                                                          
      U23= uu8z(10, 1)                                                         
      U32= uu8z(10, 1)                                                         
      call dqsvcd(p1,p2,p3)                                                    
      call dqsvcb(p1,p2,p3,norm1,norm2,norm3,x,y,z,normx,normy,normz,3)        
      call dqsvcc(p1,p2,p3,                                                    
     &          U1,U2,U3,U11,U22,U33,U12,U13,U23,                              
     & x,y,z,Ux,Uy,Uz,Uxx,Uyy,Uzz,Uxy,Uxz,Uyz,                                 
     & Uyx,Uzx,Uzy,dvol,darea)                                                 
      Unorm = Ux*normx + Uy*normy + Uz*normz                                   
                          if (i8z.eq.0) then                                   
      yd8z = 0.0                                                               
C##############################################################################
C     MESSAGE 345                                                             #
C##############################################################################
C                                                  INTEGRAL1 DEFINED           
C     if (kint8z.eq.1) yd8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C##############################################################################
C     MESSAGE 349                                                             #
C##############################################################################
C                                                  BND. INTEGRAL1 DEFINED      
C     if (kint8z.eq.-1) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
      if (kint8z.gt.0) yd8z = yd8z*dvol                                        
      if (kint8z.lt.0) yd8z = yd8z*darea                                       
                          else                                                 
C##############################################################################
C     MESSAGE 361                                                             #
C##############################################################################
                if (j8z.eq.0) then                                             
      yd8z = 0.0                                                               
C                                                  C DEFINED                   
      if (i8z.eq. -101) yd8z =                                                 
     & 1                                                                       
C                                                  F DEFINED                   
      if (i8z.eq.    1) yd8z =                                                 
     & uxx+uyy+uzz                                                             
                else                                                           
                endif                                                          
                          endif                                                
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function u8z(i8z,p1,p2,p3,t0)                                            
      implicit double precision (a-h,o-z)                                      
      common/parm8z/ pi                                                        
      call dqsvcd(p1,p2,p3)                                                    
      call dqsvcb(p1,p2,p3,zr18z,zr28z,zr38z,x,y,z,d18z,d28z,d38z,1)           
      u8z = 0.0                                                                
C##############################################################################
C     MESSAGE 367                                                             #
C##############################################################################
C                                                  U0 DEFINED                  
      if (i8z.eq.    1) u8z =                                                  
     & 0                                                                       
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine gb8z(gd8z,ifac8z,i8z,j8z,p1,p2,p3,t,uu8z)                     
      implicit double precision (a-h,o-z)                                      
      parameter (neqnmx=  99)                                                  
      dimension uu8z(10,neqnmx)                                                
C        un8z(1,I),un8z(2,I),... hold the (rarely used) values                 
C        of UI,UI1,... from the previous iteration or time step                
      common /dqsv5x/ un8z(10,neqnmx)                                          
      common /dqsv18/norm1,norm2,norm3                                         
      double precision none,norm1,norm2,norm3,normx,normy,normz                
      common/parm8z/ pi                                                        
      none = dqsvlx(2)                                                         
      U  = uu8z(1, 1)                                                          
      U1 = uu8z(2, 1)                                                          
      U2 = uu8z(3, 1)                                                          
      U3 = uu8z(4, 1)                                                          
      call dqsvcd(p1,p2,p3)                                                    
      call dqsvcb(p1,p2,p3,norm1,norm2,norm3,x,y,z,normx,normy,normz,3)        
      call dqsvcb(                                                             
     & p1,p2,p3,U1,U2,U3,x,y,z,Ux,Uy,Uz,2)                                     
      Unorm = Ux*normx + Uy*normy + Uz*normz                                   
      if (j8z.eq.0) gd8z = 0.0                                                 
C##############################################################################
C     MESSAGE 369                                                             #
C##############################################################################
            if (ifac8z.eq. 1) then                                             
C##############################################################################
C     MESSAGE 313                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  G DEFINED                   
      if (i8z.eq.    1) gd8z =                                                 
     & u                                                                       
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
     & u                                                                       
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
            if (ifac8z.eq. 5) then                                             
C##############################################################################
C     MESSAGE 317                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  G DEFINED                   
      if (i8z.eq.    1) gd8z =                                                 
     & u                                                                       
                          else                                                 
                          endif                                                
            endif                                                              
            if (ifac8z.eq. 6) then                                             
C##############################################################################
C     MESSAGE 318                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  G DEFINED                   
      if (i8z.eq.    1) gd8z =                                                 
     & u                                                                       
                          else                                                 
                          endif                                                
            endif                                                              
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine pmod8z(p1,p2,p3,t,uu8z,uprint,uxprint,uyprint,uzprint)        
      implicit double precision (a-h,o-z)                                      
      dimension uu8z(10,*),uprint(*),uxprint(*),uyprint(*),uzprint(*)          
      common/dqsv14/sint(20),bint(20),slim8z(20),blim8z(20)                    
      common/parm8z/ pi                                                        
      U  = uu8z(1, 1)                                                          
      U1 = uu8z(2, 1)                                                          
      U2 = uu8z(3, 1)                                                          
      U3 = uu8z(4, 1)                                                          
      U11= uu8z(5, 1)                                                          
      U22= uu8z(6, 1)                                                          
      U33= uu8z(7, 1)                                                          
      U12= uu8z(8, 1)                                                          
      U21= uu8z(8, 1)                                                          
      U13= uu8z(9, 1)                                                          
      U31= uu8z(9, 1)                                                          
      U23= uu8z(10, 1)                                                         
      U32= uu8z(10, 1)                                                         
      call dqsvcd(p1,p2,p3)                                                    
      call dqsvcc(p1,p2,p3,                                                    
     &          U1,U2,U3,U11,U22,U33,U12,U13,U23,                              
     & x,y,z,Ux,Uy,Uz,Uxx,Uyy,Uzz,Uxy,Uxz,Uyz,                                 
     & Uyx,Uzx,Uzy,dvol8z,dare8z)                                              
      uxprint( 1) = Ux                                                         
      uyprint( 1) = Uy                                                         
      uzprint( 1) = Uz                                                         
C##############################################################################
C     MESSAGE 373                                                             #
C##############################################################################
C        DEFINE UPRINT(*),UXPRINT(*),UYPRINT(*),UZPRINT(*) HERE:               
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function axis8z(i8z,p1,p2,p3,ical8z)                                     
      implicit double precision (a-h,o-z)                                      
      common/parm8z/ pi                                                        
      call dqsvcd(p1,p2,p3)                                                    
      call dqsvcb(p1,p2,p3,zr18z,zr28z,zr38z,x,y,z,d18z,d28z,d38z,1)           
      axis8z = 0.0                                                             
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
                                                                               
                                                                               
      subroutine postpr(tout,nsave,p1out,p2out,p3out,np1,np2,np3,uout,ne       
     &qn,p1grid,p2grid,p3grid,np1grid,np2grid,np3grid)                         
      implicit double precision (a-h,o-z)                                      
      dimension p1out(0:np1,0:np2,0:np3),p2out(0:np1,0:np2,0:np3)              
      dimension p3out(0:np1,0:np2,0:np3),tout(0:nsave)                         
      dimension uout(0:np1,0:np2,0:np3,4,neqn,0:nsave)                         
      dimension p1grid(np1grid),p2grid(np2grid),p3grid(np3grid)                
      common/parm8z/ pi                                                        
      common /dqsv27/ itask,npes,icomm                                         
      common /dqsv46/ eps8z,cgtl8z,npmx8z,itype,near8z                         
      data lun,lud/0,47/                                                       
      if (itask.gt.0) return                                                   
C     UOUT(I,J,K,IDER,IEQ,L) = U_IEQ,  if IDER=1                               
C                              Ux_IEQ, if IDER=2                               
C                              Uy_IEQ, if IDER=3                               
C                              Uz_IEQ, if IDER=4                               
C       (possibly as modified by UPRINT,..)                                    
C       at the point (P1OUT(I,J,K) , P2OUT(I,J,K) , P3OUT(I,J,K))              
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
C!      do 78750 l=0,nsave                                                     
C!         if (tout(l).ne.dqsvlx(2)) nsave0 = l                                
C!78750 continue                                                               
C!      write (lud,78751) nsave0                                               
C!      write (lud,78751) neqn                                                 
C!      write (lud,78751) np1grid                                              
C!      write (lud,78751) np2grid                                              
C!      write (lud,78751) np3grid                                              
C!      write (lud,78751) np1                                                  
C!      write (lud,78751) np2                                                  
C!      write (lud,78751) np3                                                  
C!78751 format (i8)                                                            
C!      do 78754 i=1,np1grid                                                   
C!      do 78753 j=1,np2grid                                                   
C!      do 78752 k=1,np3grid                                                   
C!         p1 = p1grid(i)                                                      
C!         p2 = p2grid(j)                                                      
C!         p3 = p3grid(k)                                                      
C!         call dqsvcd(p1,p2,p3)                                               
C!         call dqsvcb(p1,p2,p3,z18z,z28z,z38z,x,y,z,d18z,d28z,d38z,1)         
C!         write(lud,78764) x,y,z                                              
C!78752 continue                                                               
C!78753 continue                                                               
C!78754 continue                                                               
C!      do 78757 i=0,np1                                                       
C!      do 78756 j=0,np2                                                       
C!      do 78755 k=0,np3                                                       
C!         p1 = p1out(i,j,k)                                                   
C!         p2 = p2out(i,j,k)                                                   
C!         p3 = p3out(i,j,k)                                                   
C!         call dqsvcd(p1,p2,p3)                                               
C!         call dqsvcb(p1,p2,p3,z18z,z28z,z38z,x,y,z,d18z,d28z,d38z,1)         
C!         write(lud,78764) p1,p2,p3,x,y,z                                     
C!78755 continue                                                               
C!78756 continue                                                               
C!78757 continue                                                               
C!            if (itype.ne.4) then                                             
C!      do 78763 l=0,nsave0                                                    
C!         write (lud,78764) tout(l)                                           
C!         do 78762 ieq=1,neqn                                                 
C!         do 78761 ider=1,4                                                   
C!         do 78760 i=0,np1                                                    
C!         do 78759 j=0,np2                                                    
C!         do 78758 k=0,np3                                                    
C!            write (lud,78764) uout(i,j,k,ider,ieq,l)                         
C!78758    continue                                                            
C!78759    continue                                                            
C!78760    continue                                                            
C!78761    continue                                                            
C!78762    continue                                                            
C!78763 continue                                                               
C!78764 format (e16.8)                                                         
C!            endif                                                            
C       ******* WRITE talax.m                                                  
C!      call mqsv3d(itype,lun)                                                 
      return                                                                   
      end                                                                      
