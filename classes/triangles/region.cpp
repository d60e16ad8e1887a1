// The region R and its first, coarse triangulation, the curved boundary
// arcs, the density and shape of the final triangulation, the solver and
// the degree of the elements.
#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/coefficients.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/printer.h"
#include "output/routine.h"
#include "output/writer.h"
#include "steps/output_pieces.h"
#include "steps/region_picture.h"
#include "classes/triangles/gen2dg_text.h"
#include "classes/triangles/triangles.h"

namespace talax::triangles {

namespace {

// A rectangle of grid lines in two directions, as option 1 (X, Y) and
// option 2 (P, Q) give them.
struct GridPair {
  Message message;      // before the grid lines
  char first, second;   // the directions' letters
  Message arc_message;  // before the arc numbers of the sides
};

std::string lower(char c) { return std::string(1, static_cast<char>(c - 'A' + 'a')); }

// NAMEGRID lines of one direction: the first and the last must be given,
// those between keep the library's spacing on RETURN. Their values go to
// `values`, first to last.
int grid_lines(Session& s, char d, std::vector<std::optional<double>>& values, std::set<std::string>& unknown) {
  const std::string u(1, d), count = u + "GRID";
  int n;
  {
    StreamScope head(s.out, Stream::head);
    com(s.out, Style::box, "N$d$GRID = number of $d$-grid lines", {{"d", u}});
    n = inparm(s, "N" + count, 2, 10000);
  }
  com(s.out, Style::plain, "   $d$GRID DEFINED", {{"d", u}});
  std::vector<Expression> answers{invar(s, count + "(1)", Blank::refused)};
  for (Expression& e : invec(s, count, 2, n - 1, Blank::keeps_default)) answers.push_back(std::move(e));
  answers.push_back(invar(s, count + "(N" + count + ")", Blank::refused));
  values = grid_values(s, answers, count, unknown);
  return n;
}

// 4 (n1 - 1) (n2 - 1) triangles at the least, and no more than an integer holds.
long long triangles_of(long long n1, long long n2) {
  return std::min<long long>(4 * (n1 - 1) * (n2 - 1), INT_MAX);
}

void grid_pair(Run& r, const GridPair& g) {
  Session& s = r.s;
  const std::string a = lower(g.first), b = lower(g.second);
  const Vars calls = {{"a", a}, {"b", b}};
  mess(s, Show::both, g.message);
  print(s.out, R"(
      call dqsvwx($a$grid,n$a$grid,0)
      call dqsvwx($b$grid,n$b$grid,0)
)",
        calls);
  const int n1 = grid_lines(s, g.first, r.region.lines[0], r.region.unknown);
  const int n2 = grid_lines(s, g.second, r.region.lines[1], r.region.unknown);
  print(s.out, R"(
      call dqsvwx($a$grid,n$a$grid,1)
      call dqsvwx($b$grid,n$b$grid,1)
)",
        calls);
  r.least_triangles = triangles_of(n1, n2);
  mess(s, Show::both, g.arc_message);
  int d = 0;
  for (const char c : {g.first, g.second}) {
    const std::string name = "I" + std::string(1, c) + "ARC";
    const std::vector<Expression> arcs = invec(s, name, 1, 2, Blank::refused);
    for (int k = 0; k < 2; ++k) {
      r.region.side_arcs[d][k] = answered_whole(s, arcs[k], element_name(name, k + 1), r.region.unknown);
    }
    ++d;
  }
}

// The mapping of options 1 and 3: (x, y) = (p, q).
void identity_mapping(Output& out) {
  Routine routine(out, "subroutine tran8z(p,q,x,y)");
  print(out, R"(
      x = p
      y = q
)");
}

void xy_grid(Run& r) {
  Session& s = r.s;
  {
    StreamScope head(s.out, Stream::head);
    text(s.out, "parameter (nv0=0,nt0=0,npgrid=0,nqgrid=0)");
  }
  identity_mapping(s.out);
  {
    Routine routine(s.out, "subroutine xy8z(i8z,iarc8z,s,x,y,s0,sf)");
    print(s.out, R"(
      x = 0.0
      y = 0.0
)");
  }
  grid_pair(r, {msg::gen2dg::kXyGrid, 'X', 'Y', msg::gen2dg::kXyArcs});
}

// The region is the image of a P-Q rectangle under the user's mapping; each
// side is an arc, the image of the side with the other coordinate as its
// parameter.
void pq_grid(Run& r) {
  Session& s = r.s;
  {
    StreamScope head(s.out, Stream::head);
    text(s.out, "parameter (nv0=0,nt0=0,nxgrid=0,nygrid=0)");
  }
  {
    Routine routine(s.out, "subroutine tran8z(p,q,x,y)");
    parm8z(s);
    print(s.out, R"(
      x = p
      y = q
)");
    mess(s, Show::both, msg::gen2dg::kMapping);
    const std::vector<std::string> block = iadd(s, 3, "X and Y");
    const Expression x = invar(s, "X", Blank::keeps_default);
    const Expression y = invar(s, "Y", Blank::keeps_default);
    r.region.map = formulas_of(s, block, {{"X", x, "P"}, {"Y", y, "Q"}});
  }
  {
    Routine routine(s.out, "subroutine xy8z(i8z,iarc8z,s,x,y,s0,sf)");
    print(s.out, R"(
      common /dqsv66/ p1,pn,q1,qn,ip1,ip2,iq1,iq2
      x = 0.0
      y = 0.0
      if (iarc8z.eq.ip1) call tran8z(p1,s,x,y)
      if (iarc8z.eq.ip2) call tran8z(pn,s,x,y)
      if (iarc8z.eq.iq1) call tran8z(s,q1,x,y)
      if (iarc8z.eq.iq2) call tran8z(s,qn,x,y)
)");
  }
  grid_pair(r, {msg::gen2dg::kPqGrid, 'P', 'Q', msg::gen2dg::kPqArcs});
}

// One curved arc of xy8z: its number, then its points as formulas X(S),
// Y(S) over S0..SF, or as a table of points.
ArcAnswers arc(Session& s, std::set<std::string>& unknown) {
  ArcAnswers a;
  mess(s, Show::both, msg::gen2dg::kArcNumber);
  a.number = iread(s, "IARC", -10000, 10000);
  text(s.out, "          if (iarc8z.eq.iarc) then");
  mess(s, Show::screen, msg::gen2dg::kArcByFormulas);
  if (ifyes(s)) {
    mess(s, Show::both, msg::gen2dg::kArcFormulas);
    const std::vector<std::string> block = iadd(s, 3, "S0,SF,X(S) and Y(S) (on this arc only)");
    text(s.out, "     if (i8z.eq.0) then");
    const Expression s0 = invar(s, "S0", Blank::keeps_default);
    const Expression sf = invar(s, "SF", Blank::keeps_default);
    a.ends = formulas_of(s, block, {{"S0", s0, ""}, {"SF", sf, ""}});
    text(s.out, "     else");
    const Expression x = invar(s, "X", Blank::refused);
    const Expression y = invar(s, "Y", Blank::refused);
    a.curve = formulas_of(s, block, {{"X", x, ""}, {"Y", y, ""}});
    text(s.out, "     endif");
  } else {
    mess(s, Show::both, msg::gen2dg::kArcPoints);
    iadd(s, 3, "PXY (on this arc only)");
    text(s.out, "     if (i8z.eq.1) then");
    const int npts = iread(s, "NPTS", 2, 1000);
    a.points = points_of(s, inmat(s, "PXY", 1, 2, 1, npts, Blank::refused), "PXY", unknown);
    print(s.out, R"(
      call dqsvw(npts, pxy, s, x, y)
           endif
)");
  }
  text(s.out, "          endif");
  return a;
}

void user_triangulation(Run& r) {
  Session& s = r.s;
  {
    StreamScope head(s.out, Stream::head);
    text(s.out, "parameter (nxgrid=0,nygrid=0,npgrid=0,nqgrid=0)");
  }
  mess(s, Show::both, msg::gen2dg::kVertices);
  text(s.out, "call dqsvwx(vxy,2*nv0,0)");
  int nv0, nt0;
  {
    StreamScope head(s.out, Stream::head);
    com(s.out, Style::box, "NV0 = number of vertices in initial triangulation");
    nv0 = inparm(s, "NV0", 4, 10000);
  }
  r.region.vertices = points_of(s, inmat(s, "VXY", 1, 2, 1, nv0, Blank::keeps_default), "VXY", r.region.unknown);
  mess(s, Show::both, msg::gen2dg::kTriangles);
  {
    StreamScope head(s.out, Stream::head);
    com(s.out, Style::box, "NT0 = number of triangles in initial triangulation");
    nt0 = inparm(s, "NT0", 3, 10000);
  }
  for (int k = 1; k <= nt0; ++k) {
    const std::vector<Expression> corners = inmat(s, "IABC", 1, 3, k, k, Blank::keeps_default);
    std::array<std::optional<int>, 3> numbers;
    for (int i = 0; i < 3; ++i) {
      numbers[i] = answered_whole(s, corners[i], element_name("IABC", i + 1, k), r.region.unknown);
    }
    r.region.corners.push_back(numbers);
    const std::vector<Expression> arc = invec(s, "IARC", k, k, Blank::keeps_default);
    r.region.triangle_arcs.push_back(answered_whole(s, arc.front(), element_name("IARC", k), r.region.unknown));
  }
  text(s.out, "call dqsvu(vxy,nv0,iabc,iarc,nt0)");
  identity_mapping(s.out);
  {
    Routine routine(s.out, "subroutine xy8z(i8z,iarc8z,s,x,y,s0,sf)");
    text(s.out, "dimension pxy(2,1000)");
    parm8z(s);
    print(s.out, R"(
      x = 0.0
      y = 0.0
)");
    mess(s, Show::screen, msg::gen2dg::kCurvedArcs);
    for (bool more = ifyes(s); more; more = ifyes(s)) {
      r.region.arcs.push_back(arc(s, r.region.unknown));
      mess(s, Show::screen, msg::gen2dg::kAnotherArc);
    }
  }
  r.least_triangles = nt0;
}

// How dense and how well shaped the triangles of the final triangulation
// are, point by point, and whether the library refines where the solution
// changes most.
void density(Session& s) {
  Routine routine(s.out, "subroutine dis8z(x,y,ktri,triden,shape)");
  text(s.out, "logical adapt");
  parm8z(s);
  mess(s, Show::both, msg::gen2dg::kDensity);
  text(s.out, "TRIDEN = 1.0");
  iadd(s, 3, "TRIDEN and SHAPE");
  invar(s, "TRIDEN", Blank::keeps_default);
  yes_no_setting(s, msg::gen2dg::kAdaptive, "ADAPT");
  print(s.out, R"(
C
      EXAG = 1.5
      if (adapt) triden = dqsvgr2(x,y,triden**(1.0/exag))**exag
)");
  mess(s, Show::both, msg::gen2dg::kShape);
  text(s.out, "SHAPE = 1.0");
  invar(s, "SHAPE", Blank::keeps_default);
}

}  // namespace

void region(Run& r) {
  Session& s = r.s;
  com(s.out, Style::plain, "   *******INITIAL TRIANGULATION OPTION");
  mess(s, Show::screen, msg::gen2dg::kTriangulation);
  r.intri = static_cast<Intri>(iread(s, "INTRI", 1, 3));
  com(s.out, Style::plain, "   *******SET IOTRI = 1 TO DUMP FINAL TRIANGULATION TO FILE talax.tri");
  text(s.out, "IOTRI = 0");
  switch (r.intri) {
    case Intri::xy_grid: xy_grid(r); break;
    case Intri::pq_grid: pq_grid(r); break;
    case Intri::user: user_triangulation(r); break;
  }
  mess(s, Show::both, msg::gen2dg::kTriangleCount);
  iread(s, "NTF", static_cast<int>(r.least_triangles), 10000);
  density(s);
  mess(s, Show::both, msg::gen2dg::kSolver);
  iread(s, "ISOLVE", 1, 4);
  mess(s, Show::both, msg::gen2dg::kDegree);
  static constexpr int kNoDegree[] = {0};
  iread_except(s, "IDEG", -4, 4, kNoDegree, "the degrees of the elements");
}

}  // namespace talax::triangles
