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
      PARAMETER (NEQN = 1)            
C        DIMENSIONS OF WORK ARRAYS                                            
C        SET TO 1 FOR AUTOMATIC ALLOCATION                                    
      PARAMETER (IRWK8Z=           1)
      PARAMETER (IIWK8Z=           1)
      PARAMETER (NXP8Z=101,NYP8Z=101,KDEG8Z=1,NBPT8Z=51)
C##############################################################################
C     MESSAGE 252                                                             #
C##############################################################################
      PARAMETER (NX = 4)              
      PARAMETER (NY = 4)              
      PARAMETER (NSAVE = 1)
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
     & -1                                                                      
      IXARC(2) =                                                               
     & -2                                                                      
      IYARC(1) =                                                               
     & -3                                                                      
      IYARC(2) =                                                               
     & -4                                                                      
C##############################################################################
C     MESSAGE 189                                                             #
C##############################################################################
      NTF =          4                                                         
C##############################################################################
C     MESSAGE 193                                                             #
C##############################################################################
      ISOLVE =          4                                                      
C##############################################################################
C     MESSAGE 194                                                             #
C##############################################################################
      IDEG =          4                                                        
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
      EV0R =                                                                   
     & 2.0                                                                     
C##############################################################################
C     MESSAGE 16                                                              #
C##############################################################################
      NSTEPS = 25                                                              
C##############################################################################
C     MESSAGE 196                                                             #
C##############################################################################
      SYMM = .TRUE.                                                            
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
      call dqsv2x(xgrid, nxgrid, ygrid, nygrid, ixarc, iyarc, vxy, nv0,        
     &iabc, nt0, iarc, restrt, gridid, neqn, ntf, ideg, isolve, nsteps,        
     &nout, t0, dt, plot, symm, fdiff, itype, nint, nbint, ndel, xd0, yd       
     &0, crankn, noupdt, xbd8z, ybd8z, nbd8z, xout8z, yout8z, uout, inrg       
     &8z, npts8z, ny, tout8z, nsave, iwrk8z, ii8z, rwrk8z, ir8z)               
      deallocate (iwrk8z,rwrk8z)                                               
      if (itype.eq.4) go to 78755                                              
C        *******UNCOMMENT TO POSTPROCESS ONLY IF CONVERGED                     
C      IF (.NOT.ECON8Z) GO TO 78755                                            
C        *******read from restart file to array ures8z                         
C      call dqsvr2(1,xres8z,nxp8z,yres8z,nyp8z,ures8z,neqn)                    
C        *******write array ures8z back to restart file                        
C      call dqsvr2(2,xres8z,nxp8z,yres8z,nyp8z,ures8z,neqn)                    
C        *******call user-written postprocessor                                
      call postpr(tout8z,nsave,xout8z,yout8z,inrg8z,nx,ny,uout,neqn)           
C        *******1D CROSS-SECTION PLOTS                                         
C##############################################################################
C     MESSAGE 256                                                             #
C##############################################################################
      IVAR =          2                                                        
C        Y IS VARIABLE                                                         
      ics8z = 2                                                                
C##############################################################################
C     MESSAGE 270                                                             #
C##############################################################################
      NXVALS =          1                                                      
      XCROSS(1) =                                                              
     & 0.5                                                                     
      ISET1 = 1                                                                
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
      call dqsvrx(tout8z,nsave,iset1,iset2,isinc)                              
      do 78757 is8z=iset1,iset2,isinc                                          
      do 78756 ixv8z=1,nxvals                                                  
      call dqsvzx(xcross(ixv8z),xa,xb,nx,ix8z)                                 
      call dqsvlp(ics8z,ivar,tout8z,nsave,xout8z,yout8z,inrg8z,nx,ny,uou       
     &t,neqn,title,umin,umax,ix8z,jy8z,is8z)                                   
78756 continue                                                                 
78757 continue                                                                 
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
      parameter (NEQN=   1)                                                    
      parameter (ndelmx=  20)                                                  
C        un8z(1,I),un8z(2,I),un8z(3,I) hold the (rarely used) values           
C        of UI,UIx,UIy from the previous iteration or time step                
      common/dqsv4/un8z(3,neqnmx),uu8z(3,neqnmx)                               
      common/dqsv17/normx,normy,iarc                                           
      double precision normx,normy,delamp(ndelmx,neqnmx)                       
      common/parm8z/ pi                                                        
      PHI  = uu8z(1, 1)                                                        
      PHIx = uu8z(2, 1)                                                        
      PHIy = uu8z(3, 1)                                                        
      PHInorm = PHIx*normx + PHIy*normy                                        
                          if (i8z.eq.0) then                                   
      yd8z = 0.0                                                               
C##############################################################################
C     MESSAGE 208                                                             #
C##############################################################################
C                                                  INTEGRAL1 DEFINED           
C     if (kint8z.eq.1) yd8z =                                                  
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C##############################################################################
C     MESSAGE 212                                                             #
C##############################################################################
C                                                  BND. INTEGRAL1 DEFINED      
C     if (kint8z.eq.-1) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
                          else                                                 
C##############################################################################
C     MESSAGE 219                                                             #
C##############################################################################
                if (j8z.eq.0) then                                             
      yd8z = 0.0                                                               
C                                                  F DEFINED                   
C     if (i8z.eq.    1) yd8z =                                                 
C    & [DEFAULT SELECTED, DEFINITION COMMENTED OUT]                            
C                                                  A DEFINED                   
      if (i8z.eq.    2) yd8z =                                                 
     & PHIx                                                                    
C                                                  B DEFINED                   
      if (i8z.eq.    3) yd8z =                                                 
     & PHIy                                                                    
C                                                  RHO DEFINED                 
      RHO =                                                                    
     & 1.0                                                                     
      call dqsvza (yd8z,i8z,uu8z,un8z,rho,3,neqn)                              
                else                                                           
                endif                                                          
                          endif                                                
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function u8z(i8z,x,y,ktri,t0)                                            
      implicit double precision (a-h,o-z)                                      
      common/parm8z/ pi                                                        
      u8z = dqsvxx()                                                           
C##############################################################################
C     MESSAGE 231                                                             #
C##############################################################################
C                                                  PHI0 DEFINED                
      if (i8z.eq.    1) u8z =                                                  
     & 1.0                                                                     
      return                                                                   
      end                                                                      
                                                                               
                                                                               
      function fb8z(i8z,iarc8z,ktri,s,x,y,t)                                   
      implicit double precision (a-h,o-z)                                      
      common/parm8z/ pi                                                        
      fb8z = 0.0                                                               
C##############################################################################
C     MESSAGE 100                                                             #
C##############################################################################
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
      PHI  = uu8z( 1,1)                                                        
      PHIx = uu8z( 1,2)                                                        
      PHIy = uu8z( 1,3)                                                        
      if (j8z.eq.0) gd8z = 0.0                                                 
C        NO BOUNDARY CONDITIONS DEFINED ON POSITIVE ARCS.                      
C        TO ADD BCs FOR POSITIVE ARCS, USE BLOCK BELOW AS MODEL                
      IARC = 0                                                                 
                if (iarc8z.eq.iarc) then                                       
C##############################################################################
C     MESSAGE 243                                                             #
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
                                                                               
                                                                               
      subroutine pmod8z(x,y,ktri,t,a,b)                                        
      implicit double precision (a-h,o-z)                                      
      parameter (neqnmx=  99)                                                  
      common/dqsv4/un8z(3,neqnmx),uu8z(3,neqnmx)                               
      common/dqsv6/upr8z(3,neqnmx),uab8z(3,neqnmx)                             
      common/dqsv9/uprint(neqnmx),aprint(neqnmx),bprint(neqnmx)                
      common/dqsv14/sint(20),bint(20),slim8z(20),blim8z(20)                    
      common/parm8z/ pi                                                        
      PHI  = uu8z(1, 1)                                                        
      PHIx = uu8z(2, 1)                                                        
      PHIy = uu8z(3, 1)                                                        
      a1 = upr8z(2, 1)                                                         
      b1 = upr8z(3, 1)                                                         
C##############################################################################
C     MESSAGE 248                                                             #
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
