C     **************************                                              
C     * TALAX 9.6 MAIN PROGRAM *                                              
C     **************************                                              
C     *** 1D PROBLEM SOLVED (GALERKIN METHOD) ***                             
C##############################################################################
C     MESSAGE 7                                                               #
C##############################################################################
      implicit real (a-h,o-z)
      parameter (neqnmx=  99)
      parameter (ndelmx=  20)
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
      dimension xgrid(nxgrid),ixarc(2),xout8z(0:nx),xcross(100),tout8z(0       
     &:nsave)                                                                  
C      dimension xres8z(nxp8z),ures8z(neqn,nxp8z)                              
      allocatable iwrk8z(:),rwrk8z(:)                                          
C      dimension iwrk8z(iiwk8z),rwrk8z(irwk8z)                                 
      character*40 title                                                       
      logical plot,symm,fdiff,evcmpx,crankn,fixl,fixr,noupdt,adapt,econ8       
     &z,ncon8z,restrt,gridid                                                   
      common/ qsv14/ sint8z(20),bint8z(20),slim8z(20),blim8z(20)               
      common/ qsv15/ evlr8z,ev0r,evli8z,ev0i,evcmpx                            
      common/ qsv16/ p8z,evr8z(50),evi8z(50)                                   
      common/ qsv19/ toler(neqnmx),adapt                                       
      common/ qsv20/ xd0(ndelmx),ndel,idel8z,jdel8z                            
      common/ qsv30/ econ8z,ncon8z                                             
      common/ qsv42/ nxa8z,kd8z                                                
      common/ qsv43/ work8z(nxp8z+3)                                           
      common/ qsv46/ eps8z,cgtl8z,npmx8z,itype,near8z                          
      common/ qsv62/ amin8z(2*neqnmx),amax8z(2*neqnmx)                         
      common/ qsv75/ nx18z,xa,xb,uout(0:nx,2,neqn,0:nsave)                     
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
C     MESSAGE 62                                                              #
C##############################################################################
C##############################################################################
C     MESSAGE 63                                                              #
C##############################################################################
      call  qsvwx(xgrid,nxgrid,0)                                              
C        XGRID DEFINED                                                         
      XGRID(1) =                                                               
     & 0.0                                                                     
      XGRID(NXGRID) =                                                          
     & 1.0                                                                     
      call  qsvwx(xgrid,nxgrid,1)                                              
C##############################################################################
C     MESSAGE 64                                                              #
C##############################################################################
      IDEG =          2                                                        
C        *******EIGENVALUE PROBLEM                                             
C##############################################################################
C     MESSAGE 12                                                              #
C##############################################################################
      ITYPE = 3                                                                
C                                                                              
C      P8Z = 0.0                                                               
      t0 = 0.0                                                                 
      dt = 1.0                                                                 
      crankn = .false.                                                         
      noupdt = .true.                                                          
C##############################################################################
C     MESSAGE 13                                                              #
C##############################################################################
      EVCMPX = .FALSE.                                                         
C##############################################################################
C     MESSAGE 14                                                              #
C##############################################################################
      EV0R = 0.0                                                               
C##############################################################################
C     MESSAGE 16                                                              #
C##############################################################################
      NSTEPS = 25                                                              
C##############################################################################
C     MESSAGE 67                                                              #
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
C     MESSAGE 98                                                              #
C##############################################################################
      FIXL = .TRUE.                                                            
C                                                                              
      ixarc(1) = 1                                                             
      if (fixl) ixarc(1) = -1                                                  
C##############################################################################
C     MESSAGE 99                                                              #
C##############################################################################
      FIXR = .TRUE.                                                            
C                                                                              
      ixarc(2) = 2                                                             
      if (fixr) ixarc(2) = -2                                                  
C##############################################################################
C     MESSAGE 117                                                             #
C##############################################################################
C        defaults for xa,xb                                                    
      xa = xgrid(1)                                                            
      xb = xgrid(nxgrid)                                                       
C        DEFINE XA,XB IMMEDIATELY BELOW:                                       
      call  qsvx1(nx,xa,xb,hx8z,xout8z,npts8z)                                 
C        SOLUTION SAVED EVERY NOUT ITERATIONS                                  
      NOUT = NSTEPS                                                            
      call  qsvzg(nxgrid,ideg,symm,neqn,ii8z,ir8z)                             
      if (iiwk8z.gt.1) ii8z = iiwk8z                                           
      if (irwk8z.gt.1) ir8z = irwk8z                                           
C        *******allocate workspace                                             
      allocate (iwrk8z(ii8z),rwrk8z(ir8z))                                     
C        *******DRAW GRID POINTS?                                              
      PLOT = .TRUE.                                                            
C        *******call pde solver                                                
      call  qsvgx(xgrid, nxgrid, ixarc, restrt, gridid, neqn, ideg, nste       
     &ps, nout, t0, dt, plot, symm, fdiff, itype, nint, nbint, crankn, n       
     &oupdt, xout8z, uout, npts8z, tout8z, nsave, iwrk8z, ii8z, rwrk8z,        
     &ir8z)                                                                    
      deallocate (iwrk8z,rwrk8z)                                               
      if (itype.eq.4) go to 78755                                              
C        *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED                     
C      IF (.NOT.ECON8Z) GO TO 78755                                            
C        *******read from restart file to array ures8z                         
C      call  qsvr1(1,xres8z,nxp8z,ures8z,neqn)                                 
C        *******write array ures8z back to restart file                        
C      call  qsvr1(2,xres8z,nxp8z,ures8z,neqn)                                 
C        *******call user-written postprocessor                                
      call postpr(tout8z,nsave,xout8z,nx,uout,neqn)                            
78755 continue                                                                 
      call endgks                                                              
      stop                                                                     
      end                                                                      
                                                                               
                                                                               
      subroutine pdes8z (yd8z,i8z,j8z,kint8z,x,t)                              
      implicit real (a-h,o-z)                                                  
      parameter (neqnmx=  99)                                                  
      parameter (NEQN=   1)                                                    
      parameter (ndelmx=  20)                                                  
C        un8z(1,I),un8z(2,I) hold the (rarely used) values                     
C        of UI,UIx from the previous iteration or time step                    
      common/ qsv48/un8z(2,neqnmx),uu8z(2,neqnmx)                              
      common/ qsv11/normx                                                      
      common/ qsv20/xd0(ndelmx),ndel,idel8z,jdel8z                             
      real normx,delamp(ndelmx,neqnmx)                                         
      common/parm8z/ pi                                                        
      U  = uu8z(1, 1)                                                          
      Ux = uu8z(2, 1)                                                          
                          if (i8z.eq.0) then                                   
      yd8z = 0.0                                                               
C##############################################################################
C     MESSAGE 70                                                              #
C##############################################################################
C                                                  INTEGRAL1 DEFINED           
C     if (kint8z.eq.1) yd8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C##############################################################################
C     MESSAGE 75                                                              #
C##############################################################################
C                                                  BND. INTEGRAL1 DEFINED      
C     if (kint8z.eq.-1) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          else                                                 
C##############################################################################
C     MESSAGE 82                                                              #
C##############################################################################
                if (j8z.eq.0) then                                             
      yd8z = 0.0                                                               
C                                                  F DEFINED                   
C     if (i8z.eq.    1) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A DEFINED                   
      if (i8z.eq.    2) yd8z =                                                 
     & Ux                                                                      
C                                                  RHO DEFINED                 
      RHO =                                                                    
     & 1.0                                                                     
      call  qsvza (yd8z,i8z,uu8z,un8z,rho,2,neqn)                              
                else                                                           
                endif                                                          
                          endif                                                
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function u8z(i8z,x,t0)                                                   
      implicit real (a-h,o-z)                                                  
      common/parm8z/ pi                                                        
      u8z =  qsvxx()                                                           
C##############################################################################
C     MESSAGE 94                                                              #
C##############################################################################
C                                                  U0 DEFINED                  
C     if (i8z.eq.    1) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function fb8z(i8z,iarc8z,x,t)                                            
      implicit real (a-h,o-z)                                                  
      common/parm8z/ pi                                                        
      fb8z = 0.0                                                               
C##############################################################################
C     MESSAGE 100                                                             #
C##############################################################################
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine gb8z(gd8z,i8z,j8z,iarc8z,x,t)                                 
      implicit real (a-h,o-z)                                                  
      parameter (neqnmx=  99)                                                  
C        un8z(1,I),un8z(2,I) hold the (rarely used) values                     
C        of UI,UIx from the previous iteration or time step.                   
      common/ qsv48/un8z(2,neqnmx),uu8z(2,neqnmx)                              
      common/ qsv49/bign8z                                                     
      common/parm8z/ pi                                                        
      zero(f8z) = bign8z*f8z                                                   
      U  = uu8z(1, 1)                                                          
      Ux = uu8z(2, 1)                                                          
      if (j8z.eq.0) gd8z = 0.0                                                 
                if (iarc8z.eq.1) then                                          
C        FIXL=.TRUE., SO NO FREE BCs AT LEFT ENDPOINT.                         
C        IF FIXL CHANGED TO .FALSE., USE MODEL BELOW TO DEFINE BCs             
C##############################################################################
C     MESSAGE 107                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  GB DEFINED                  
C     if (i8z.eq.    1) gd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          else                                                 
                          endif                                                
                endif                                                          
                if (iarc8z.eq.2) then                                          
C        FIXR=.TRUE., SO NO FREE BCs AT RIGHT ENDPOINT.                        
C        IF FIXR CHANGED TO .FALSE., USE MODEL BELOW TO DEFINE BCs             
C##############################################################################
C     MESSAGE 107                                                             #
C##############################################################################
                          if (j8z.eq.0) then                                   
C                                                  GB DEFINED                  
C     if (i8z.eq.    1) gd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          else                                                 
                          endif                                                
                endif                                                          
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine pmod8z(x,t,a)                                                 
      implicit real (a-h,o-z)                                                  
      parameter (neqnmx=  99)                                                  
      common/ qsv48/un8z(2,neqnmx),uu8z(2,neqnmx)                              
      common/ qsv68/upr8z(2,neqnmx),uab8z(2,neqnmx)                            
      common/ qsv9/uprint(neqnmx),aprint(neqnmx),bpr8z(neqnmx)                 
      common/ qsv14/sint(20),bint(20),slim8z(20),blim8z(20)                    
      common/parm8z/ pi                                                        
      U  = uu8z(1, 1)                                                          
      Ux = uu8z(2, 1)                                                          
      a1 = upr8z(2, 1)                                                         
C##############################################################################
C     MESSAGE 111                                                             #
C##############################################################################
C        DEFINE UPRINT(*),APRINT(*) HERE:                                      
      return                                                                   
      end                                                                      
C        dummy routines                                                        
      function axis8z(i8z,x,y,z,ical8z)                                        
      implicit real (a-h,o-z)                                                  
      axis8z = 0                                                               
      return                                                                   
      end                                                                      
      subroutine tran8z(p,q,x,y)                                               
      implicit real (a-h,o-z)                                                  
      return                                                                   
      end                                                                      
      subroutine xy8z(i8z,iarc8z,s,x,y,s0,sf)                                  
      implicit real (a-h,o-z)                                                  
      return                                                                   
      end                                                                      
      subroutine dis8z(x,y,ktri,triden,shape)                                  
      implicit real (a-h,o-z)                                                  
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine postpr(tout,nsave,xout,nx,uout,neqn)                          
      implicit real (a-h,o-z)                                                  
      dimension xout(0:nx),tout(0:nsave)                                       
      dimension uout(0:nx,2,neqn,0:nsave)                                      
      common/parm8z/ pi                                                        
      common / qsv27/ itask,npes,icomm                                         
      common / qsv46/ eps8z,cgtl8z,npmx8z,itype,near8z                         
      data lun,lud/0,47/                                                       
      if (itask.gt.0) return                                                   
C     UOUT(I,IDER,IEQ,L) = U_IEQ, if IDER=1                                    
C                          A_IEQ, if IDER=2                                    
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
C!         if (tout(l).ne. qsvlx(2)) nsave0 = l                                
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
C!      call mqsv1dg(itype,lun)                                                
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function Sigma (x)                                                       
      implicit real (a-h,o-z)                                                  
C##############################################################################
C     MESSAGE 130                                                             #
C##############################################################################
      PARAMETER (NWORK = 6)                                                    
      dimension work(nwork)                                                    
      character*40 fname                                                       
      data work(1) /0.0/                                                       
C##############################################################################
C     MESSAGE 131                                                             #
C##############################################################################
      FNAME = 's.dat                                   '                       
C##############################################################################
C     MESSAGE 132                                                             #
C##############################################################################
      ISET = 1                                                                 
C##############################################################################
C     MESSAGE 133                                                             #
C##############################################################################
      KDEG =          3                                                        
      Sigma  =  qsv1e(fname,iset,work,nwork,kdeg,x)                            
      return                                                                   
      end                                                                      
