C     **************************                                              
C     * TALAX 9.6 MAIN PROGRAM *                                              
C     **************************                                              
C     *** 0D PROBLEM SOLVED ***                                               
C##############################################################################
C     MESSAGE 7                                                               #
C##############################################################################
      implicit real (a-h,o-z)
      parameter (neqnmx=  99)
C##############################################################################
C     MESSAGE 25                                                              #
C##############################################################################
      PARAMETER (NEQN = 1)            
      parameter (nxgrid = 1)
C        DIMENSIONS OF WORK ARRAYS                                            
C        SET TO 1 FOR AUTOMATIC ALLOCATION                                    
      PARAMETER (IRWK8Z=           1)
      PARAMETER (IIWK8Z=           1)
      PARAMETER (NSAVE = 1)
      common/parm8z/ pi
      dimension xgrid(nxgrid),xout8z(0:0),tout8z(0:nsave),uout(2,neqn,0:       
     &nsave)                                                                   
      allocatable iwrk8z(:),rwrk8z(:)                                          
C      dimension iwrk8z(iiwk8z),rwrk8z(irwk8z)                                 
      character*40 title                                                       
      logical linear,crankn,noupdt,nodist,fillin,evcmpx,adapt,plot,lsqfi       
     &t,fdiff,econ8z,ncon8z,restrt,gridid                                      
      common/ qsv14/ sint8z(20),bint8z(20),slim8z(20),blim8z(20)               
      common/ qsv15/ evlr8z,ev0r,evli8z,ev0i,evcmpx                            
      common/ qsv16/ p8z,evr8z(50),evi8z(50)                                   
      common/ qsv19/ toler(neqnmx),adapt                                       
      common/ qsv30/ econ8z,ncon8z                                             
      common/ qsv46/ eps8z,cgtl8z,npmx8z,itype,near8z                          
      pi = 4.0*atan(1.d0)                                                      
C##############################################################################
C     MESSAGE 8                                                               #
C##############################################################################
      NPROB = 1                                                                
      do 78755 iprob=1,nprob                                                   
C##############################################################################
C     MESSAGE 9                                                               #
C##############################################################################
C                                                                              
      xgrid(1) = 0.0                                                           
C        *******EIGENVALUE PROBLEM                                             
C##############################################################################
C     MESSAGE 12                                                              #
C##############################################################################
      ITYPE = 3                                                                
C                                                                              
C      P8Z = 0.0                                                               
      linear = .true.                                                          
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
      FDIFF = .FALSE.                                                          
C##############################################################################
C     MESSAGE 28                                                              #
C##############################################################################
      NINT =          0                                                        
      nbint = 0                                                                
      lsqfit = .false.                                                         
C##############################################################################
C     MESSAGE 48                                                              #
C##############################################################################
      RESTRT = .FALSE.                                                         
      gridid = .true.                                                          
      iperdc = 0                                                               
      npts8z = 1                                                               
      xout8z(0) = 0.0                                                          
C        SOLUTION SAVED EVERY NOUT ITERATIONS                                  
      NOUT = NSTEPS                                                            
      call  qsv1q(nxgrid,neqn,ii8z,ir8z)                                       
      if (iiwk8z.gt.1) ii8z = iiwk8z                                           
      if (irwk8z.gt.1) ir8z = irwk8z                                           
C        *******allocate workspace                                             
      allocate (iwrk8z(ii8z),rwrk8z(ir8z))                                     
      plot = .false.                                                           
C        *******call pde solver                                                
      call  qsv1x(xgrid, -1, neqn, nint, nbint, xout8z, uout, tout8z, ip       
     &erdc, plot, lsqfit, fdiff, npts8z, t0, dt, nsteps, nout, nsave, cr       
     &ankn, noupdt, itype, linear, rwrk8z, ir8z, iwrk8z, ii8z, restrt, g       
     &ridid)                                                                   
      deallocate (iwrk8z,rwrk8z)                                               
      if (itype.eq.4) go to 78755                                              
C        *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED                     
C      IF (.NOT.ECON8Z) GO TO 78755                                            
C        *******call user-written postprocessor                                
      call postpr(tout8z,nsave,uout,neqn)                                      
78755 continue                                                                 
      call endgks                                                              
      stop                                                                     
      end                                                                      
                                                                               
                                                                               
      subroutine pdes8z(yd8z,i8z,j8z,kint8z,x8z,t,uu8z)                        
      implicit real (a-h,o-z)                                                  
      parameter (neqnmx=  99)                                                  
      parameter (NEQN=   1)                                                    
C        un8z(1,I) hold the (rarely used) values                               
C        of UI from the previous iteration or time step                        
      common / qsv4x/un8z(3,neqnmx)                                            
      real uu8z(3,neqnmx)                                                      
      common/parm8z/ pi                                                        
      W  = uu8z(1, 1)                                                          
                          if (i8z.eq.0) then                                   
      yd8z = 0.0                                                               
C##############################################################################
C     MESSAGE 29                                                              #
C##############################################################################
C                                                  INTEGRAL1 DEFINED           
C     if (kint8z.eq.1) yd8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          else                                                 
C##############################################################################
C     MESSAGE 33                                                              #
C##############################################################################
                if (j8z.eq.0) then                                             
      yd8z = 0.0                                                               
C                                                  F DEFINED                   
      if (i8z.eq.    1) yd8z =                                                 
     & -W                                                                      
C                                                  RHO DEFINED                 
      RHO =                                                                    
     & 3.0                                                                     
      call  qsvsx (yd8z,i8z,uu8z,un8z,rho,3,neqn)                              
                else                                                           
                endif                                                          
                          endif                                                
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function u8z(i8z,x8z,t0)                                                 
      implicit real (a-h,o-z)                                                  
      common/parm8z/ pi                                                        
      u8z =  qsvxx()                                                           
C##############################################################################
C     MESSAGE 45                                                              #
C##############################################################################
C                                                  W0 DEFINED                  
C     if (i8z.eq.    1) u8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine pmod8z(x8z,t,uu8z,uprint,uxp8z)                               
      implicit real (a-h,o-z)                                                  
      dimension uu8z(3,*),uprint(*),uxp8z(*)                                   
      common/ qsv14/sint(20),bint(20),slim8z(20),blim8z(20)                    
      common/parm8z/ pi                                                        
      W  = uu8z(1, 1)                                                          
C##############################################################################
C     MESSAGE 49                                                              #
C##############################################################################
C        DEFINE UPRINT(*) HERE:                                                
      return                                                                   
      end                                                                      
C        dummy routines                                                        
      subroutine gb8z(gd8z,ifac8z,i8z,j8z,x,t,uu8z)                            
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
      function fb8z(i8z,iarc8z,ktri,s,x,y,t)                                   
      implicit real (a-h,o-z)                                                  
      fb8z = 0                                                                 
      return                                                                   
      end                                                                      
      function axis8z(i8z,x,y,z,ical8z)                                        
      implicit real (a-h,o-z)                                                  
      axis8z = 0                                                               
      return                                                                   
      end                                                                      
      subroutine tran8z(itrans,x,y,z)                                          
      implicit real (a-h,o-z)                                                  
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      subroutine postpr(tout,nsave,uout,neqn)                                  
      implicit real (a-h,o-z)                                                  
      dimension tout(0:nsave)                                                  
      dimension uout(2,neqn,0:nsave)                                           
      common/parm8z/ pi                                                        
      common / qsv27/ itask,npes,icomm                                         
      common / qsv46/ eps8z,cgtl8z,npmx8z,itype,near8z                         
      data lun,lud/0,47/                                                       
      if (itask.gt.0) return                                                   
C     UOUT(1,IEQ,L) = U_IEQ                                                    
C       (possibly as modified by UPRINT,..)                                    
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
C!78754 format (i8)                                                            
C!      do 78756 l=0,nsave0                                                    
C!         write (lud,78757) tout(l)                                           
C!         do 78755 ieq=1,neqn                                                 
C!            write (lud,78757) uout(1,ieq,l)                                  
C!78755    continue                                                            
C!78756 continue                                                               
C!78757 format (e16.8)                                                         
C       ******* WRITE talax.m                                                  
C!      call mqsv0d(itype,lun)                                                 
      return                                                                   
      end                                                                      
