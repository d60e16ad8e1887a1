C     **************************                                              
C     * TALAX 9.6 MAIN PROGRAM *                                              
C     **************************                                              
C     *** 1D PROBLEM SOLVED (COLLOCATION METHOD) ***                          
C##############################################################################
C     MESSAGE 7                                                               #
C##############################################################################
      implicit double precision (a-h,o-z)
      parameter (neqnmx=  99)
C##############################################################################
C     NXGRID = number of X-grid lines                                         #
C##############################################################################
      PARAMETER (NXGRID = 3)          
C##############################################################################
C     MESSAGE 25                                                              #
C##############################################################################
      PARAMETER (NEQN = 1)            
C        DIMENSIONS OF WORK ARRAYS                                            
C        SET TO 1 FOR AUTOMATIC ALLOCATION                                    
      PARAMETER (IRWK8Z=           1)
      PARAMETER (IIWK8Z=           1)
      PARAMETER (NXP8Z=1001,KDEG8Z=1)
C##############################################################################
C     MESSAGE 115                                                             #
C##############################################################################
      PARAMETER (NX =          5)
      PARAMETER (NSAVE = 1)
      common/parm8z/ pi
      dimension xgrid(nxgrid),xout8z(0:nx),xcross(100),tout8z(0:nsave)         
C      dimension xres8z(nxp8z),ures8z(neqn,nxp8z)                              
      allocatable iwrk8z(:),rwrk8z(:)                                          
C      dimension iwrk8z(iiwk8z),rwrk8z(irwk8z)                                 
      character*40 title                                                       
      logical linear,crankn,noupdt,nodist,fillin,evcmpx,adapt,plot,lsqfi       
     &t,fdiff,econ8z,ncon8z,restrt,gridid                                      
      common/dqsv14/ sint8z(20),bint8z(20),slim8z(20),blim8z(20)               
      common/dqsv15/ evlr8z,ev0r,evli8z,ev0i,evcmpx                            
      common/dqsv16/ p8z,evr8z(50),evi8z(50)                                   
      common/dqsv19/ toler(neqnmx),adapt                                       
      common/dqsv30/ econ8z,ncon8z                                             
      common/dqsv42/ nxa8z,kd8z                                                
      common/dqsv43/ work8z(nxp8z+3)                                           
      common/dqsv45/ perdc(neqnmx)                                             
      common/dqsv46/ eps8z,cgtl8z,npmx8z,itype,near8z                          
      common/dqsv62/ amin8z(2*neqnmx),amax8z(2*neqnmx)                         
      common/dqsv75/ nx18z,xa,xb,uout(0:nx,2,neqn,0:nsave)                     
      pi = 4.0*atan(1.d0)                                                      
      nxa8z = nxp8z                                                            
      nx18z = nx+1                                                             
      kd8z = kdeg8z                                                            
C##############################################################################
C     MESSAGE 8                                                               #
C##############################################################################
      NPROB = 1                                                                
      do 78755 iprob=1,nprob                                                   
C##############################################################################
C     MESSAGE 135                                                             #
C##############################################################################
C##############################################################################
C     MESSAGE 136                                                             #
C##############################################################################
      call dqsvwx(xgrid,nxgrid,0)                                              
C        XGRID DEFINED                                                         
      XGRID(1) =                                                               
     & 0.0                                                                     
      XGRID(NXGRID) =                                                          
     & 1.0                                                                     
      call dqsvwx(xgrid,nxgrid,1)                                              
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
C##############################################################################
C     MESSAGE 27                                                              #
C##############################################################################
      FDIFF = .FALSE.                                                          
C##############################################################################
C     MESSAGE 28                                                              #
C##############################################################################
      NINT =          0                                                        
C##############################################################################
C     MESSAGE 74                                                              #
C##############################################################################
      NBINT =          0                                                       
      lsqfit = .false.                                                         
C##############################################################################
C     MESSAGE 48                                                              #
C##############################################################################
      RESTRT = .FALSE.                                                         
C     GRIDID = .FALSE. IF FINITE ELEMENT GRID CHANGES BETWEEN DUMP, RESTART    
      GRIDID = .TRUE.                                                          
C##############################################################################
C     MESSAGE 159                                                             #
C##############################################################################
      IPERDC =          0                                                      
C##############################################################################
C     MESSAGE 117                                                             #
C##############################################################################
C        defaults for xa,xb                                                    
      xa = xgrid(1)                                                            
      xb = xgrid(nxgrid)                                                       
C        DEFINE XA,XB IMMEDIATELY BELOW:                                       
      call dqsvx1(nx,xa,xb,hx8z,xout8z,npts8z)                                 
C        SOLUTION SAVED EVERY NOUT ITERATIONS                                  
      NOUT = NSTEPS                                                            
      call dqsv1q(nxgrid,neqn,ii8z,ir8z)                                       
      if (iiwk8z.gt.1) ii8z = iiwk8z                                           
      if (irwk8z.gt.1) ir8z = irwk8z                                           
C        *******allocate workspace                                             
      allocate (iwrk8z(ii8z),rwrk8z(ir8z))                                     
C        *******DRAW GRID POINTS?                                              
      PLOT = .TRUE.                                                            
C        *******call pde solver                                                
      call dqsv1x(xgrid, nxgrid, neqn, nint, nbint, xout8z, uout, tout8z       
     &, iperdc, plot, lsqfit, fdiff, npts8z, t0, dt, nsteps, nout, nsave       
     &, crankn, noupdt, itype, linear, rwrk8z, ir8z, iwrk8z, ii8z, restr       
     &t, gridid)                                                               
      deallocate (iwrk8z,rwrk8z)                                               
C        *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED                     
C      IF (.NOT.NCON8Z) GO TO 78755                                            
C        *******read from restart file to array ures8z                         
C      call dqsvr1(1,xres8z,nxp8z,ures8z,neqn)                                 
C        *******write array ures8z back to restart file                        
C      call dqsvr1(2,xres8z,nxp8z,ures8z,neqn)                                 
C        *******call user-written postprocessor                                
      call postpr(tout8z,nsave,xout8z,nx,uout,neqn)                            
78755 continue                                                                 
      call endgks                                                              
      stop                                                                     
      end                                                                      
                                                                               
                                                                               
      subroutine pdes8z(yd8z,i8z,j8z,kint8z,x,t,uu8z)                          
      implicit double precision (a-h,o-z)                                      
      parameter (neqnmx=  99)                                                  
C        un8z(1,I),un8z(2,I),un8z(3,I) hold the (rarely used) values           
C        of UI,UIx,UIxx from the previous iteration or time step               
      common /dqsv4x/un8z(3,neqnmx)                                            
      common /dqsv11/normx                                                     
      double precision normx,uu8z(3,neqnmx)                                    
      common/parm8z/ pi                                                        
      U  = uu8z(1, 1)                                                          
      Ux = uu8z(2, 1)                                                          
      Uxx= uu8z(3, 1)                                                          
                          if (i8z.eq.0) then                                   
      yd8z = 0.0                                                               
C##############################################################################
C     MESSAGE 138                                                             #
C##############################################################################
C                                                  INTEGRAL1 DEFINED           
C     if (kint8z.eq.1) yd8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C##############################################################################
C     MESSAGE 142                                                             #
C##############################################################################
C                                                  BND. INTEGRAL1 DEFINED      
C     if (kint8z.eq.-1) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          else                                                 
C##############################################################################
C     MESSAGE 150                                                             #
C##############################################################################
                if (j8z.eq.0) then                                             
      yd8z = 0.0                                                               
C                                                  F DEFINED                   
      if (i8z.eq.    1) yd8z =                                                 
     & -Uxx+U*U                                                                
                else                                                           
C                                                  F.U DEFINED                 
      if (i8z.eq.    1.and.j8z.eq.    1) yd8z =                                
     & 2*U                                                                     
C                                                  F.Ux DEFINED                
C     if (i8z.eq.    1.and.j8z.eq.    2) yd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  F.Uxx DEFINED               
      if (i8z.eq.    1.and.j8z.eq.    3) yd8z =                                
     & -1                                                                      
                endif                                                          
                          endif                                                
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function u8z(i8z,x,t0)                                                   
      implicit double precision (a-h,o-z)                                      
      common/parm8z/ pi                                                        
      u8z = 0.0                                                                
C##############################################################################
C     MESSAGE 95                                                              #
C##############################################################################
C                                                  U0 DEFINED                  
      if (i8z.eq.    1) u8z =                                                  
     & 0.5                                                                     
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine gb8z(gd8z,ifac8z,i8z,j8z,x,t,uu8z)                            
      implicit double precision (a-h,o-z)                                      
      parameter (neqnmx=  99)                                                  
      dimension uu8z(3,neqnmx)                                                 
C        un8z(1,I),un8z(2,I) hold the (rarely used) values                     
C        of UI,UIx from the previous iteration or time step                    
      common /dqsv4x/ un8z(3,neqnmx)                                           
      double precision none                                                    
      common/parm8z/ pi                                                        
      none = dqsvlx(2)                                                         
      U  = uu8z(1, 1)                                                          
      Ux = uu8z(2, 1)                                                          
      if (j8z.eq.0) gd8z = 0.0                                                 
C##############################################################################
C     MESSAGE 160                                                             #
C##############################################################################
            if (ifac8z.eq. 1) then                                             
C##############################################################################
C     MESSAGE 164                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  G DEFINED                   
      if (i8z.eq.    1) gd8z =                                                 
     & U                                                                       
                          else                                                 
C                                                  G.U DEFINED                 
      if (i8z.eq.    1.and.j8z.eq.    1) gd8z =                                
     & 1                                                                       
C                                                  G.Ux DEFINED                
C     if (i8z.eq.    1.and.j8z.eq.    2) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          endif                                                
            endif                                                              
            if (ifac8z.eq. 2) then                                             
C##############################################################################
C     MESSAGE 165                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  G DEFINED                   
      if (i8z.eq.    1) gd8z =                                                 
     & U-1                                                                     
                          else                                                 
C                                                  G.U DEFINED                 
C     if (i8z.eq.    1.and.j8z.eq.    1) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  G.Ux DEFINED                
C     if (i8z.eq.    1.and.j8z.eq.    2) gd8z =                                
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          endif                                                
            endif                                                              
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine pmod8z(x,t,uu8z,uprint,uxprint)                               
      implicit double precision (a-h,o-z)                                      
      dimension uu8z(3,*),uprint(*),uxprint(*)                                 
      common/dqsv14/sint(20),bint(20),slim8z(20),blim8z(20)                    
      common/parm8z/ pi                                                        
      U  = uu8z(1, 1)                                                          
      Ux = uu8z(2, 1)                                                          
      Uxx= uu8z(3, 1)                                                          
C##############################################################################
C     MESSAGE 166                                                             #
C##############################################################################
C        DEFINE UPRINT(*),UXPRINT(*) HERE:                                     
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
      function axis8z(i8z,x,y,z,ical8z)                                        
      implicit double precision (a-h,o-z)                                      
      axis8z = 0                                                               
      return                                                                   
      end                                                                      
      subroutine tran8z(itrans,x,y,z)                                          
      implicit double precision (a-h,o-z)                                      
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine postpr(tout,nsave,xout,nx,uout,neqn)                          
      implicit double precision (a-h,o-z)                                      
      dimension xout(0:nx),tout(0:nsave)                                       
      dimension uout(0:nx,2,neqn,0:nsave)                                      
      common/parm8z/ pi                                                        
      common /dqsv27/ itask,npes,icomm                                         
      common /dqsv46/ eps8z,cgtl8z,npmx8z,itype,near8z                         
      data lun,lud/0,47/                                                       
      if (itask.gt.0) return                                                   
C     UOUT(I,IDER,IEQ,L) = U_IEQ,  if IDER=1                                   
C                          Ux_IEQ, if IDER=2                                   
C       (possibly as modified by UPRINT,..)                                    
C       at the point XOUT(I)                                                   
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
C!      write (lud,78754) nx                                                   
C!78754 format (i8)                                                            
C!      do 78755 i=0,nx                                                        
C!         write (lud,78760) xout(i)                                           
C!78755 continue                                                               
C!      do 78759 l=0,nsave0                                                    
C!         write (lud,78760) tout(l)                                           
C!         do 78758 ieq=1,neqn                                                 
C!         do 78757 ider=1,2                                                   
C!         do 78756 i=0,nx                                                     
C!            write (lud,78760) uout(i,ider,ieq,l)                             
C!78756    continue                                                            
C!78757    continue                                                            
C!78758    continue                                                            
C!78759 continue                                                               
C!78760 format (e16.8)                                                         
C       ******* WRITE talax.m                                                  
C!      call mqsv1dc(itype,lun)                                                
      return                                                                   
      end                                                                      
