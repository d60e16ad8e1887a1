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
      PARAMETER (NP1GRID = 2)         
C##############################################################################
C     NP2GRID = number of P2-grid lines                                       #
C##############################################################################
      PARAMETER (NP2GRID = 2)         
C##############################################################################
C     NP3GRID = number of P3-grid lines                                       #
C##############################################################################
      PARAMETER (NP3GRID = 2)         
C##############################################################################
C     MESSAGE 25                                                              #
C##############################################################################
      PARAMETER (NEQN = 10)           
C        DIMENSIONS OF WORK ARRAYS                                            
C        SET TO 1 FOR AUTOMATIC ALLOCATION                                    
      PARAMETER (IRWK8Z=           1)
      PARAMETER (IIWK8Z=           1)
      PARAMETER (NXP8Z=41,NYP8Z=41,NZP8Z=41,KDEG8Z=1)
C##############################################################################
C     MESSAGE 377                                                             #
C##############################################################################
      PARAMETER (NP1 = 3)             
      PARAMETER (NP2 = 3)             
      PARAMETER (NP3 = 3)             
C##############################################################################
C     MESSAGE 53                                                              #
C##############################################################################
      PARAMETER (NSAVE = 4)           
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
     & 0                                                                       
      P1GRID(NP1GRID) =                                                        
     & 1                                                                       
C        P2GRID DEFINED                                                        
      P2GRID(1) =                                                              
     & 0                                                                       
      P2GRID(NP2GRID) =                                                        
     & 1                                                                       
C        P3GRID DEFINED                                                        
      P3GRID(1) =                                                              
     & 0                                                                       
      P3GRID(NP3GRID) =                                                        
     & 1                                                                       
      call dqsvwx(p1grid,np1grid,1)                                            
      call dqsvwx(p2grid,np2grid,1)                                            
      call dqsvwx(p3grid,np3grid,1)                                            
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
     & 2.0                                                                     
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
      NOUPDT = .TRUE.                                                          
C##############################################################################
C     MESSAGE 22                                                              #
C##############################################################################
      NSTEPS =                                                                 
     & 20                                                                      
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
      IPERDC =          0                                                      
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
      ITRANS =          2                                                      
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
      A  = uu8z(1, 1)                                                          
      A1 = uu8z(2, 1)                                                          
      A2 = uu8z(3, 1)                                                          
      A3 = uu8z(4, 1)                                                          
      A11= uu8z(5, 1)                                                          
      A22= uu8z(6, 1)                                                          
      A33= uu8z(7, 1)                                                          
      A12= uu8z(8, 1)                                                          
      A21= uu8z(8, 1)                                                          
      A13= uu8z(9, 1)                                                          
      A31= uu8z(9, 1)                                                          
      A23= uu8z(10, 1)                                                         
      A32= uu8z(10, 1)                                                         
      B  = uu8z(1, 2)                                                          
      B1 = uu8z(2, 2)                                                          
      B2 = uu8z(3, 2)                                                          
      B3 = uu8z(4, 2)                                                          
      B11= uu8z(5, 2)                                                          
      B22= uu8z(6, 2)                                                          
      B33= uu8z(7, 2)                                                          
      B12= uu8z(8, 2)                                                          
      B21= uu8z(8, 2)                                                          
      B13= uu8z(9, 2)                                                          
      B31= uu8z(9, 2)                                                          
      B23= uu8z(10, 2)                                                         
      B32= uu8z(10, 2)                                                         
      D  = uu8z(1, 3)                                                          
      D1 = uu8z(2, 3)                                                          
      D2 = uu8z(3, 3)                                                          
      D3 = uu8z(4, 3)                                                          
      D11= uu8z(5, 3)                                                          
      D22= uu8z(6, 3)                                                          
      D33= uu8z(7, 3)                                                          
      D12= uu8z(8, 3)                                                          
      D21= uu8z(8, 3)                                                          
      D13= uu8z(9, 3)                                                          
      D31= uu8z(9, 3)                                                          
      D23= uu8z(10, 3)                                                         
      D32= uu8z(10, 3)                                                         
      E  = uu8z(1, 4)                                                          
      E1 = uu8z(2, 4)                                                          
      E2 = uu8z(3, 4)                                                          
      E3 = uu8z(4, 4)                                                          
      E11= uu8z(5, 4)                                                          
      E22= uu8z(6, 4)                                                          
      E33= uu8z(7, 4)                                                          
      E12= uu8z(8, 4)                                                          
      E21= uu8z(8, 4)                                                          
      E13= uu8z(9, 4)                                                          
      E31= uu8z(9, 4)                                                          
      E23= uu8z(10, 4)                                                         
      E32= uu8z(10, 4)                                                         
      F  = uu8z(1, 5)                                                          
      F1 = uu8z(2, 5)                                                          
      F2 = uu8z(3, 5)                                                          
      F3 = uu8z(4, 5)                                                          
      F11= uu8z(5, 5)                                                          
      F22= uu8z(6, 5)                                                          
      F33= uu8z(7, 5)                                                          
      F12= uu8z(8, 5)                                                          
      F21= uu8z(8, 5)                                                          
      F13= uu8z(9, 5)                                                          
      F31= uu8z(9, 5)                                                          
      F23= uu8z(10, 5)                                                         
      F32= uu8z(10, 5)                                                         
      G  = uu8z(1, 6)                                                          
      G1 = uu8z(2, 6)                                                          
      G2 = uu8z(3, 6)                                                          
      G3 = uu8z(4, 6)                                                          
      G11= uu8z(5, 6)                                                          
      G22= uu8z(6, 6)                                                          
      G33= uu8z(7, 6)                                                          
      G12= uu8z(8, 6)                                                          
      G21= uu8z(8, 6)                                                          
      G13= uu8z(9, 6)                                                          
      G31= uu8z(9, 6)                                                          
      G23= uu8z(10, 6)                                                         
      G32= uu8z(10, 6)                                                         
      H  = uu8z(1, 7)                                                          
      H1 = uu8z(2, 7)                                                          
      H2 = uu8z(3, 7)                                                          
      H3 = uu8z(4, 7)                                                          
      H11= uu8z(5, 7)                                                          
      H22= uu8z(6, 7)                                                          
      H33= uu8z(7, 7)                                                          
      H12= uu8z(8, 7)                                                          
      H21= uu8z(8, 7)                                                          
      H13= uu8z(9, 7)                                                          
      H31= uu8z(9, 7)                                                          
      H23= uu8z(10, 7)                                                         
      H32= uu8z(10, 7)                                                         
      O  = uu8z(1, 8)                                                          
      O1 = uu8z(2, 8)                                                          
      O2 = uu8z(3, 8)                                                          
      O3 = uu8z(4, 8)                                                          
      O11= uu8z(5, 8)                                                          
      O22= uu8z(6, 8)                                                          
      O33= uu8z(7, 8)                                                          
      O12= uu8z(8, 8)                                                          
      O21= uu8z(8, 8)                                                          
      O13= uu8z(9, 8)                                                          
      O31= uu8z(9, 8)                                                          
      O23= uu8z(10, 8)                                                         
      O32= uu8z(10, 8)                                                         
      Q  = uu8z(1, 9)                                                          
      Q1 = uu8z(2, 9)                                                          
      Q2 = uu8z(3, 9)                                                          
      Q3 = uu8z(4, 9)                                                          
      Q11= uu8z(5, 9)                                                          
      Q22= uu8z(6, 9)                                                          
      Q33= uu8z(7, 9)                                                          
      Q12= uu8z(8, 9)                                                          
      Q21= uu8z(8, 9)                                                          
      Q13= uu8z(9, 9)                                                          
      Q31= uu8z(9, 9)                                                          
      Q23= uu8z(10, 9)                                                         
      Q32= uu8z(10, 9)                                                         
      R  = uu8z(1,10)                                                          
      R1 = uu8z(2,10)                                                          
      R2 = uu8z(3,10)                                                          
      R3 = uu8z(4,10)                                                          
      R11= uu8z(5,10)                                                          
      R22= uu8z(6,10)                                                          
      R33= uu8z(7,10)                                                          
      R12= uu8z(8,10)                                                          
      R21= uu8z(8,10)                                                          
      R13= uu8z(9,10)                                                          
      R31= uu8z(9,10)                                                          
      R23= uu8z(10,10)                                                         
      R32= uu8z(10,10)                                                         
      call dqsvcd(p1,p2,p3)                                                    
      call dqsvcb(p1,p2,p3,norm1,norm2,norm3,x,y,z,normx,normy,normz,3)        
      call dqsvcc(p1,p2,p3,                                                    
     &          A1,A2,A3,A11,A22,A33,A12,A13,A23,                              
     & x,y,z,Ax,Ay,Az,Axx,Ayy,Azz,Axy,Axz,Ayz,                                 
     & Ayx,Azx,Azy,dvol,darea)                                                 
      Anorm = Ax*normx + Ay*normy + Az*normz                                   
      call dqsvcc(p1,p2,p3,                                                    
     &          B1,B2,B3,B11,B22,B33,B12,B13,B23,                              
     & x,y,z,Bx,By,Bz,Bxx,Byy,Bzz,Bxy,Bxz,Byz,                                 
     & Byx,Bzx,Bzy,dvol,darea)                                                 
      Bnorm = Bx*normx + By*normy + Bz*normz                                   
      call dqsvcc(p1,p2,p3,                                                    
     &          D1,D2,D3,D11,D22,D33,D12,D13,D23,                              
     & x,y,z,Dx,Dy,Dz,Dxx,Dyy,Dzz,Dxy,Dxz,Dyz,                                 
     & Dyx,Dzx,Dzy,dvol,darea)                                                 
      Dnorm = Dx*normx + Dy*normy + Dz*normz                                   
      call dqsvcc(p1,p2,p3,                                                    
     &          E1,E2,E3,E11,E22,E33,E12,E13,E23,                              
     & x,y,z,Ex,Ey,Ez,Exx,Eyy,Ezz,Exy,Exz,Eyz,                                 
     & Eyx,Ezx,Ezy,dvol,darea)                                                 
      Enorm = Ex*normx + Ey*normy + Ez*normz                                   
      call dqsvcc(p1,p2,p3,                                                    
     &          F1,F2,F3,F11,F22,F33,F12,F13,F23,                              
     & x,y,z,Fx,Fy,Fz,Fxx,Fyy,Fzz,Fxy,Fxz,Fyz,                                 
     & Fyx,Fzx,Fzy,dvol,darea)                                                 
      Fnorm = Fx*normx + Fy*normy + Fz*normz                                   
      call dqsvcc(p1,p2,p3,                                                    
     &          G1,G2,G3,G11,G22,G33,G12,G13,G23,                              
     & x,y,z,Gx,Gy,Gz,Gxx,Gyy,Gzz,Gxy,Gxz,Gyz,                                 
     & Gyx,Gzx,Gzy,dvol,darea)                                                 
      Gnorm = Gx*normx + Gy*normy + Gz*normz                                   
      call dqsvcc(p1,p2,p3,                                                    
     &          H1,H2,H3,H11,H22,H33,H12,H13,H23,                              
     & x,y,z,Hx,Hy,Hz,Hxx,Hyy,Hzz,Hxy,Hxz,Hyz,                                 
     & Hyx,Hzx,Hzy,dvol,darea)                                                 
      Hnorm = Hx*normx + Hy*normy + Hz*normz                                   
      call dqsvcc(p1,p2,p3,                                                    
     &          O1,O2,O3,O11,O22,O33,O12,O13,O23,                              
     & x,y,z,Ox,Oy,Oz,Oxx,Oyy,Ozz,Oxy,Oxz,Oyz,                                 
     & Oyx,Ozx,Ozy,dvol,darea)                                                 
      Onorm = Ox*normx + Oy*normy + Oz*normz                                   
      call dqsvcc(p1,p2,p3,                                                    
     &          Q1,Q2,Q3,Q11,Q22,Q33,Q12,Q13,Q23,                              
     & x,y,z,Qx,Qy,Qz,Qxx,Qyy,Qzz,Qxy,Qxz,Qyz,                                 
     & Qyx,Qzx,Qzy,dvol,darea)                                                 
      Qnorm = Qx*normx + Qy*normy + Qz*normz                                   
      call dqsvcc(p1,p2,p3,                                                    
     &          R1,R2,R3,R11,R22,R33,R12,R13,R23,                              
     & x,y,z,Rx,Ry,Rz,Rxx,Ryy,Rzz,Rxy,Rxz,Ryz,                                 
     & Ryx,Rzx,Rzy,dvol,darea)                                                 
      Rnorm = Rx*normx + Ry*normy + Rz*normz                                   
                          if (i8z.eq.0) then                                   
      yd8z = 0.0                                                               
C##############################################################################
C     MESSAGE 348                                                             #
C##############################################################################
C                                                  INTEGRAL1 DEFINED           
C     if (kint8z.eq.1) yd8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C##############################################################################
C     MESSAGE 352                                                             #
C##############################################################################
C                                                  BND. INTEGRAL1 DEFINED      
C     if (kint8z.eq.-1) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
      if (kint8z.gt.0) yd8z = yd8z*dvol                                        
      if (kint8z.lt.0) yd8z = yd8z*darea                                       
                          else                                                 
C##############################################################################
C     MESSAGE 364                                                             #
C##############################################################################
                if (j8z.eq.0) then                                             
      yd8z = 0.0                                                               
C                                                  C( 1, 1) DEFINED            
C     if (i8z.eq. -101) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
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
     & Axx+Ayy+Azz                                                             
C                                                  C( 2, 1) DEFINED            
C     if (i8z.eq. -201) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 2, 2) DEFINED            
C     if (i8z.eq. -202) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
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
     & Bxx+Byy+Bzz                                                             
C                                                  C( 3, 1) DEFINED            
C     if (i8z.eq. -301) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 3, 2) DEFINED            
C     if (i8z.eq. -302) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 3, 3) DEFINED            
C     if (i8z.eq. -303) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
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
     & Dxx+Dyy+Dzz                                                             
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
C     if (i8z.eq. -404) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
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
     & Exx+Eyy+Ezz                                                             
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
C     if (i8z.eq. -505) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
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
     & Fxx+Fyy+Fzz                                                             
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
C     if (i8z.eq. -606) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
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
     & Gxx+Gyy+Gzz                                                             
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
C     if (i8z.eq. -707) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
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
     & Hxx+Hyy+Hzz                                                             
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
C     if (i8z.eq. -808) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 8, 9) DEFINED            
C     if (i8z.eq. -809) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 8,10) DEFINED            
C     if (i8z.eq. -810) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F8 DEFINED                  
      if (i8z.eq.    8) yd8z =                                                 
     & Oxx+Oyy+Ozz                                                             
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
C     if (i8z.eq. -909) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  C( 9,10) DEFINED            
C     if (i8z.eq. -910) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F9 DEFINED                  
      if (i8z.eq.    9) yd8z =                                                 
     & Qxx+Qyy+Qzz                                                             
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
C     if (i8z.eq.-1010) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F10 DEFINED                 
      if (i8z.eq.   10) yd8z =                                                 
     & Rxx+Ryy+Rzz                                                             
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
C                                                  A0 DEFINED                  
C     if (i8z.eq.    1) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  B0 DEFINED                  
C     if (i8z.eq.    2) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  D0 DEFINED                  
C     if (i8z.eq.    3) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  E0 DEFINED                  
C     if (i8z.eq.    4) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F0 DEFINED                  
C     if (i8z.eq.    5) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  G0 DEFINED                  
C     if (i8z.eq.    6) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  H0 DEFINED                  
C     if (i8z.eq.    7) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  O0 DEFINED                  
C     if (i8z.eq.    8) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  Q0 DEFINED                  
C     if (i8z.eq.    9) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  R0 DEFINED                  
C     if (i8z.eq.   10) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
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
      A  = uu8z(1, 1)                                                          
      A1 = uu8z(2, 1)                                                          
      A2 = uu8z(3, 1)                                                          
      A3 = uu8z(4, 1)                                                          
      B  = uu8z(1, 2)                                                          
      B1 = uu8z(2, 2)                                                          
      B2 = uu8z(3, 2)                                                          
      B3 = uu8z(4, 2)                                                          
      D  = uu8z(1, 3)                                                          
      D1 = uu8z(2, 3)                                                          
      D2 = uu8z(3, 3)                                                          
      D3 = uu8z(4, 3)                                                          
      E  = uu8z(1, 4)                                                          
      E1 = uu8z(2, 4)                                                          
      E2 = uu8z(3, 4)                                                          
      E3 = uu8z(4, 4)                                                          
      F  = uu8z(1, 5)                                                          
      F1 = uu8z(2, 5)                                                          
      F2 = uu8z(3, 5)                                                          
      F3 = uu8z(4, 5)                                                          
      G  = uu8z(1, 6)                                                          
      G1 = uu8z(2, 6)                                                          
      G2 = uu8z(3, 6)                                                          
      G3 = uu8z(4, 6)                                                          
      H  = uu8z(1, 7)                                                          
      H1 = uu8z(2, 7)                                                          
      H2 = uu8z(3, 7)                                                          
      H3 = uu8z(4, 7)                                                          
      O  = uu8z(1, 8)                                                          
      O1 = uu8z(2, 8)                                                          
      O2 = uu8z(3, 8)                                                          
      O3 = uu8z(4, 8)                                                          
      Q  = uu8z(1, 9)                                                          
      Q1 = uu8z(2, 9)                                                          
      Q2 = uu8z(3, 9)                                                          
      Q3 = uu8z(4, 9)                                                          
      R  = uu8z(1,10)                                                          
      R1 = uu8z(2,10)                                                          
      R2 = uu8z(3,10)                                                          
      R3 = uu8z(4,10)                                                          
      call dqsvcd(p1,p2,p3)                                                    
      call dqsvcb(p1,p2,p3,norm1,norm2,norm3,x,y,z,normx,normy,normz,3)        
      call dqsvcb(                                                             
     & p1,p2,p3,A1,A2,A3,x,y,z,Ax,Ay,Az,2)                                     
      Anorm = Ax*normx + Ay*normy + Az*normz                                   
      call dqsvcb(                                                             
     & p1,p2,p3,B1,B2,B3,x,y,z,Bx,By,Bz,2)                                     
      Bnorm = Bx*normx + By*normy + Bz*normz                                   
      call dqsvcb(                                                             
     & p1,p2,p3,D1,D2,D3,x,y,z,Dx,Dy,Dz,2)                                     
      Dnorm = Dx*normx + Dy*normy + Dz*normz                                   
      call dqsvcb(                                                             
     & p1,p2,p3,E1,E2,E3,x,y,z,Ex,Ey,Ez,2)                                     
      Enorm = Ex*normx + Ey*normy + Ez*normz                                   
      call dqsvcb(                                                             
     & p1,p2,p3,F1,F2,F3,x,y,z,Fx,Fy,Fz,2)                                     
      Fnorm = Fx*normx + Fy*normy + Fz*normz                                   
      call dqsvcb(                                                             
     & p1,p2,p3,G1,G2,G3,x,y,z,Gx,Gy,Gz,2)                                     
      Gnorm = Gx*normx + Gy*normy + Gz*normz                                   
      call dqsvcb(                                                             
     & p1,p2,p3,H1,H2,H3,x,y,z,Hx,Hy,Hz,2)                                     
      Hnorm = Hx*normx + Hy*normy + Hz*normz                                   
      call dqsvcb(                                                             
     & p1,p2,p3,O1,O2,O3,x,y,z,Ox,Oy,Oz,2)                                     
      Onorm = Ox*normx + Oy*normy + Oz*normz                                   
      call dqsvcb(                                                             
     & p1,p2,p3,Q1,Q2,Q3,x,y,z,Qx,Qy,Qz,2)                                     
      Qnorm = Qx*normx + Qy*normy + Qz*normz                                   
      call dqsvcb(                                                             
     & p1,p2,p3,R1,R2,R3,x,y,z,Rx,Ry,Rz,2)                                     
      Rnorm = Rx*normx + Ry*normy + Rz*normz                                   
      if (j8z.eq.0) gd8z = 0.0                                                 
C##############################################################################
C     MESSAGE 372                                                             #
C##############################################################################
            if (ifac8z.eq. 1) then                                             
C##############################################################################
C     MESSAGE 313                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  G1 DEFINED                  
      if (i8z.eq.    1) gd8z =                                                 
     & a                                                                       
C                                                  G2 DEFINED                  
      if (i8z.eq.    2) gd8z =                                                 
     & b                                                                       
C                                                  G3 DEFINED                  
      if (i8z.eq.    3) gd8z =                                                 
     & d                                                                       
C                                                  G4 DEFINED                  
      if (i8z.eq.    4) gd8z =                                                 
     & e                                                                       
C                                                  G5 DEFINED                  
      if (i8z.eq.    5) gd8z =                                                 
     & f                                                                       
C                                                  G6 DEFINED                  
      if (i8z.eq.    6) gd8z =                                                 
     & g                                                                       
C                                                  G7 DEFINED                  
      if (i8z.eq.    7) gd8z =                                                 
     & h                                                                       
C                                                  G8 DEFINED                  
      if (i8z.eq.    8) gd8z =                                                 
     & o                                                                       
C                                                  G9 DEFINED                  
      if (i8z.eq.    9) gd8z =                                                 
     & q                                                                       
C                                                  G10 DEFINED                 
      if (i8z.eq.   10) gd8z =                                                 
     & r                                                                       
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
     & a                                                                       
C                                                  G2 DEFINED                  
      if (i8z.eq.    2) gd8z =                                                 
     & b                                                                       
C                                                  G3 DEFINED                  
      if (i8z.eq.    3) gd8z =                                                 
     & d                                                                       
C                                                  G4 DEFINED                  
      if (i8z.eq.    4) gd8z =                                                 
     & e                                                                       
C                                                  G5 DEFINED                  
      if (i8z.eq.    5) gd8z =                                                 
     & f                                                                       
C                                                  G6 DEFINED                  
      if (i8z.eq.    6) gd8z =                                                 
     & g                                                                       
C                                                  G7 DEFINED                  
      if (i8z.eq.    7) gd8z =                                                 
     & h                                                                       
C                                                  G8 DEFINED                  
      if (i8z.eq.    8) gd8z =                                                 
     & o                                                                       
C                                                  G9 DEFINED                  
      if (i8z.eq.    9) gd8z =                                                 
     & q                                                                       
C                                                  G10 DEFINED                 
      if (i8z.eq.   10) gd8z =                                                 
     & r                                                                       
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
     & a                                                                       
C                                                  G2 DEFINED                  
      if (i8z.eq.    2) gd8z =                                                 
     & b                                                                       
C                                                  G3 DEFINED                  
      if (i8z.eq.    3) gd8z =                                                 
     & d                                                                       
C                                                  G4 DEFINED                  
      if (i8z.eq.    4) gd8z =                                                 
     & e                                                                       
C                                                  G5 DEFINED                  
      if (i8z.eq.    5) gd8z =                                                 
     & f                                                                       
C                                                  G6 DEFINED                  
      if (i8z.eq.    6) gd8z =                                                 
     & g                                                                       
C                                                  G7 DEFINED                  
      if (i8z.eq.    7) gd8z =                                                 
     & h                                                                       
C                                                  G8 DEFINED                  
      if (i8z.eq.    8) gd8z =                                                 
     & o                                                                       
C                                                  G9 DEFINED                  
      if (i8z.eq.    9) gd8z =                                                 
     & q                                                                       
C                                                  G10 DEFINED                 
      if (i8z.eq.   10) gd8z =                                                 
     & r                                                                       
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
     & a                                                                       
C                                                  G2 DEFINED                  
      if (i8z.eq.    2) gd8z =                                                 
     & b                                                                       
C                                                  G3 DEFINED                  
      if (i8z.eq.    3) gd8z =                                                 
     & d                                                                       
C                                                  G4 DEFINED                  
      if (i8z.eq.    4) gd8z =                                                 
     & e                                                                       
C                                                  G5 DEFINED                  
      if (i8z.eq.    5) gd8z =                                                 
     & f                                                                       
C                                                  G6 DEFINED                  
      if (i8z.eq.    6) gd8z =                                                 
     & g                                                                       
C                                                  G7 DEFINED                  
      if (i8z.eq.    7) gd8z =                                                 
     & h                                                                       
C                                                  G8 DEFINED                  
      if (i8z.eq.    8) gd8z =                                                 
     & o                                                                       
C                                                  G9 DEFINED                  
      if (i8z.eq.    9) gd8z =                                                 
     & q                                                                       
C                                                  G10 DEFINED                 
      if (i8z.eq.   10) gd8z =                                                 
     & r                                                                       
                          else                                                 
                          endif                                                
            endif                                                              
            if (ifac8z.eq. 5) then                                             
C##############################################################################
C     MESSAGE 317                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  G1 DEFINED                  
      if (i8z.eq.    1) gd8z =                                                 
     & a                                                                       
C                                                  G2 DEFINED                  
      if (i8z.eq.    2) gd8z =                                                 
     & b                                                                       
C                                                  G3 DEFINED                  
      if (i8z.eq.    3) gd8z =                                                 
     & d                                                                       
C                                                  G4 DEFINED                  
      if (i8z.eq.    4) gd8z =                                                 
     & e                                                                       
C                                                  G5 DEFINED                  
      if (i8z.eq.    5) gd8z =                                                 
     & f                                                                       
C                                                  G6 DEFINED                  
      if (i8z.eq.    6) gd8z =                                                 
     & g                                                                       
C                                                  G7 DEFINED                  
      if (i8z.eq.    7) gd8z =                                                 
     & h                                                                       
C                                                  G8 DEFINED                  
      if (i8z.eq.    8) gd8z =                                                 
     & o                                                                       
C                                                  G9 DEFINED                  
      if (i8z.eq.    9) gd8z =                                                 
     & q                                                                       
C                                                  G10 DEFINED                 
      if (i8z.eq.   10) gd8z =                                                 
     & r                                                                       
                          else                                                 
                          endif                                                
            endif                                                              
            if (ifac8z.eq. 6) then                                             
C##############################################################################
C     MESSAGE 318                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  G1 DEFINED                  
      if (i8z.eq.    1) gd8z =                                                 
     & a                                                                       
C                                                  G2 DEFINED                  
      if (i8z.eq.    2) gd8z =                                                 
     & b                                                                       
C                                                  G3 DEFINED                  
      if (i8z.eq.    3) gd8z =                                                 
     & d                                                                       
C                                                  G4 DEFINED                  
      if (i8z.eq.    4) gd8z =                                                 
     & e                                                                       
C                                                  G5 DEFINED                  
      if (i8z.eq.    5) gd8z =                                                 
     & f                                                                       
C                                                  G6 DEFINED                  
      if (i8z.eq.    6) gd8z =                                                 
     & g                                                                       
C                                                  G7 DEFINED                  
      if (i8z.eq.    7) gd8z =                                                 
     & h                                                                       
C                                                  G8 DEFINED                  
      if (i8z.eq.    8) gd8z =                                                 
     & o                                                                       
C                                                  G9 DEFINED                  
      if (i8z.eq.    9) gd8z =                                                 
     & q                                                                       
C                                                  G10 DEFINED                 
      if (i8z.eq.   10) gd8z =                                                 
     & r                                                                       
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
      A  = uu8z(1, 1)                                                          
      A1 = uu8z(2, 1)                                                          
      A2 = uu8z(3, 1)                                                          
      A3 = uu8z(4, 1)                                                          
      A11= uu8z(5, 1)                                                          
      A22= uu8z(6, 1)                                                          
      A33= uu8z(7, 1)                                                          
      A12= uu8z(8, 1)                                                          
      A21= uu8z(8, 1)                                                          
      A13= uu8z(9, 1)                                                          
      A31= uu8z(9, 1)                                                          
      A23= uu8z(10, 1)                                                         
      A32= uu8z(10, 1)                                                         
      B  = uu8z(1, 2)                                                          
      B1 = uu8z(2, 2)                                                          
      B2 = uu8z(3, 2)                                                          
      B3 = uu8z(4, 2)                                                          
      B11= uu8z(5, 2)                                                          
      B22= uu8z(6, 2)                                                          
      B33= uu8z(7, 2)                                                          
      B12= uu8z(8, 2)                                                          
      B21= uu8z(8, 2)                                                          
      B13= uu8z(9, 2)                                                          
      B31= uu8z(9, 2)                                                          
      B23= uu8z(10, 2)                                                         
      B32= uu8z(10, 2)                                                         
      D  = uu8z(1, 3)                                                          
      D1 = uu8z(2, 3)                                                          
      D2 = uu8z(3, 3)                                                          
      D3 = uu8z(4, 3)                                                          
      D11= uu8z(5, 3)                                                          
      D22= uu8z(6, 3)                                                          
      D33= uu8z(7, 3)                                                          
      D12= uu8z(8, 3)                                                          
      D21= uu8z(8, 3)                                                          
      D13= uu8z(9, 3)                                                          
      D31= uu8z(9, 3)                                                          
      D23= uu8z(10, 3)                                                         
      D32= uu8z(10, 3)                                                         
      E  = uu8z(1, 4)                                                          
      E1 = uu8z(2, 4)                                                          
      E2 = uu8z(3, 4)                                                          
      E3 = uu8z(4, 4)                                                          
      E11= uu8z(5, 4)                                                          
      E22= uu8z(6, 4)                                                          
      E33= uu8z(7, 4)                                                          
      E12= uu8z(8, 4)                                                          
      E21= uu8z(8, 4)                                                          
      E13= uu8z(9, 4)                                                          
      E31= uu8z(9, 4)                                                          
      E23= uu8z(10, 4)                                                         
      E32= uu8z(10, 4)                                                         
      F  = uu8z(1, 5)                                                          
      F1 = uu8z(2, 5)                                                          
      F2 = uu8z(3, 5)                                                          
      F3 = uu8z(4, 5)                                                          
      F11= uu8z(5, 5)                                                          
      F22= uu8z(6, 5)                                                          
      F33= uu8z(7, 5)                                                          
      F12= uu8z(8, 5)                                                          
      F21= uu8z(8, 5)                                                          
      F13= uu8z(9, 5)                                                          
      F31= uu8z(9, 5)                                                          
      F23= uu8z(10, 5)                                                         
      F32= uu8z(10, 5)                                                         
      G  = uu8z(1, 6)                                                          
      G1 = uu8z(2, 6)                                                          
      G2 = uu8z(3, 6)                                                          
      G3 = uu8z(4, 6)                                                          
      G11= uu8z(5, 6)                                                          
      G22= uu8z(6, 6)                                                          
      G33= uu8z(7, 6)                                                          
      G12= uu8z(8, 6)                                                          
      G21= uu8z(8, 6)                                                          
      G13= uu8z(9, 6)                                                          
      G31= uu8z(9, 6)                                                          
      G23= uu8z(10, 6)                                                         
      G32= uu8z(10, 6)                                                         
      H  = uu8z(1, 7)                                                          
      H1 = uu8z(2, 7)                                                          
      H2 = uu8z(3, 7)                                                          
      H3 = uu8z(4, 7)                                                          
      H11= uu8z(5, 7)                                                          
      H22= uu8z(6, 7)                                                          
      H33= uu8z(7, 7)                                                          
      H12= uu8z(8, 7)                                                          
      H21= uu8z(8, 7)                                                          
      H13= uu8z(9, 7)                                                          
      H31= uu8z(9, 7)                                                          
      H23= uu8z(10, 7)                                                         
      H32= uu8z(10, 7)                                                         
      O  = uu8z(1, 8)                                                          
      O1 = uu8z(2, 8)                                                          
      O2 = uu8z(3, 8)                                                          
      O3 = uu8z(4, 8)                                                          
      O11= uu8z(5, 8)                                                          
      O22= uu8z(6, 8)                                                          
      O33= uu8z(7, 8)                                                          
      O12= uu8z(8, 8)                                                          
      O21= uu8z(8, 8)                                                          
      O13= uu8z(9, 8)                                                          
      O31= uu8z(9, 8)                                                          
      O23= uu8z(10, 8)                                                         
      O32= uu8z(10, 8)                                                         
      Q  = uu8z(1, 9)                                                          
      Q1 = uu8z(2, 9)                                                          
      Q2 = uu8z(3, 9)                                                          
      Q3 = uu8z(4, 9)                                                          
      Q11= uu8z(5, 9)                                                          
      Q22= uu8z(6, 9)                                                          
      Q33= uu8z(7, 9)                                                          
      Q12= uu8z(8, 9)                                                          
      Q21= uu8z(8, 9)                                                          
      Q13= uu8z(9, 9)                                                          
      Q31= uu8z(9, 9)                                                          
      Q23= uu8z(10, 9)                                                         
      Q32= uu8z(10, 9)                                                         
      R  = uu8z(1,10)                                                          
      R1 = uu8z(2,10)                                                          
      R2 = uu8z(3,10)                                                          
      R3 = uu8z(4,10)                                                          
      R11= uu8z(5,10)                                                          
      R22= uu8z(6,10)                                                          
      R33= uu8z(7,10)                                                          
      R12= uu8z(8,10)                                                          
      R21= uu8z(8,10)                                                          
      R13= uu8z(9,10)                                                          
      R31= uu8z(9,10)                                                          
      R23= uu8z(10,10)                                                         
      R32= uu8z(10,10)                                                         
      call dqsvcd(p1,p2,p3)                                                    
      call dqsvcc(p1,p2,p3,                                                    
     &          A1,A2,A3,A11,A22,A33,A12,A13,A23,                              
     & x,y,z,Ax,Ay,Az,Axx,Ayy,Azz,Axy,Axz,Ayz,                                 
     & Ayx,Azx,Azy,dvol8z,dare8z)                                              
      uxprint( 1) = Ax                                                         
      uyprint( 1) = Ay                                                         
      uzprint( 1) = Az                                                         
      call dqsvcc(p1,p2,p3,                                                    
     &          B1,B2,B3,B11,B22,B33,B12,B13,B23,                              
     & x,y,z,Bx,By,Bz,Bxx,Byy,Bzz,Bxy,Bxz,Byz,                                 
     & Byx,Bzx,Bzy,dvol8z,dare8z)                                              
      uxprint( 2) = Bx                                                         
      uyprint( 2) = By                                                         
      uzprint( 2) = Bz                                                         
      call dqsvcc(p1,p2,p3,                                                    
     &          D1,D2,D3,D11,D22,D33,D12,D13,D23,                              
     & x,y,z,Dx,Dy,Dz,Dxx,Dyy,Dzz,Dxy,Dxz,Dyz,                                 
     & Dyx,Dzx,Dzy,dvol8z,dare8z)                                              
      uxprint( 3) = Dx                                                         
      uyprint( 3) = Dy                                                         
      uzprint( 3) = Dz                                                         
      call dqsvcc(p1,p2,p3,                                                    
     &          E1,E2,E3,E11,E22,E33,E12,E13,E23,                              
     & x,y,z,Ex,Ey,Ez,Exx,Eyy,Ezz,Exy,Exz,Eyz,                                 
     & Eyx,Ezx,Ezy,dvol8z,dare8z)                                              
      uxprint( 4) = Ex                                                         
      uyprint( 4) = Ey                                                         
      uzprint( 4) = Ez                                                         
      call dqsvcc(p1,p2,p3,                                                    
     &          F1,F2,F3,F11,F22,F33,F12,F13,F23,                              
     & x,y,z,Fx,Fy,Fz,Fxx,Fyy,Fzz,Fxy,Fxz,Fyz,                                 
     & Fyx,Fzx,Fzy,dvol8z,dare8z)                                              
      uxprint( 5) = Fx                                                         
      uyprint( 5) = Fy                                                         
      uzprint( 5) = Fz                                                         
      call dqsvcc(p1,p2,p3,                                                    
     &          G1,G2,G3,G11,G22,G33,G12,G13,G23,                              
     & x,y,z,Gx,Gy,Gz,Gxx,Gyy,Gzz,Gxy,Gxz,Gyz,                                 
     & Gyx,Gzx,Gzy,dvol8z,dare8z)                                              
      uxprint( 6) = Gx                                                         
      uyprint( 6) = Gy                                                         
      uzprint( 6) = Gz                                                         
      call dqsvcc(p1,p2,p3,                                                    
     &          H1,H2,H3,H11,H22,H33,H12,H13,H23,                              
     & x,y,z,Hx,Hy,Hz,Hxx,Hyy,Hzz,Hxy,Hxz,Hyz,                                 
     & Hyx,Hzx,Hzy,dvol8z,dare8z)                                              
      uxprint( 7) = Hx                                                         
      uyprint( 7) = Hy                                                         
      uzprint( 7) = Hz                                                         
      call dqsvcc(p1,p2,p3,                                                    
     &          O1,O2,O3,O11,O22,O33,O12,O13,O23,                              
     & x,y,z,Ox,Oy,Oz,Oxx,Oyy,Ozz,Oxy,Oxz,Oyz,                                 
     & Oyx,Ozx,Ozy,dvol8z,dare8z)                                              
      uxprint( 8) = Ox                                                         
      uyprint( 8) = Oy                                                         
      uzprint( 8) = Oz                                                         
      call dqsvcc(p1,p2,p3,                                                    
     &          Q1,Q2,Q3,Q11,Q22,Q33,Q12,Q13,Q23,                              
     & x,y,z,Qx,Qy,Qz,Qxx,Qyy,Qzz,Qxy,Qxz,Qyz,                                 
     & Qyx,Qzx,Qzy,dvol8z,dare8z)                                              
      uxprint( 9) = Qx                                                         
      uyprint( 9) = Qy                                                         
      uzprint( 9) = Qz                                                         
      call dqsvcc(p1,p2,p3,                                                    
     &          R1,R2,R3,R11,R22,R33,R12,R13,R23,                              
     & x,y,z,Rx,Ry,Rz,Rxx,Ryy,Rzz,Rxy,Rxz,Ryz,                                 
     & Ryx,Rzx,Rzy,dvol8z,dare8z)                                              
      uxprint(10) = Rx                                                         
      uyprint(10) = Ry                                                         
      uzprint(10) = Rz                                                         
C##############################################################################
C     MESSAGE 376                                                             #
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
