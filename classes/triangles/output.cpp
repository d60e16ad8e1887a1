// The output menu of the main program (tables, surface, contour, vector
// field, cross-section and stress field plots over the output points), the
// dummy routine axis8z and the user's postprocessor.
#include <cctype>
#include <initializer_list>
#include <string>

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"
#include "dialogue/coefficients.h"
#include "dialogue/names.h"
#include "dialogue/prompts.h"
#include "dialogue/session.h"
#include "output/routine.h"
#include "steps/library.h"
#include "output/printer.h"
#include "output/writer.h"
#include "steps/output_menu.h"
#include "steps/output_pieces.h"
#include "steps/empty_routines.h"
#include "steps/plot_file.h"
#include "classes/triangles/gen2dg_text.h"
#include "classes/triangles/triangles.h"

namespace talax::triangles {

using namespace gen2dg_text;

namespace {

int quantities(const Run& r) { return 3 * r.p.neqn; }

std::string lower(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Output quantities IVAR = 3 (e - 1) + d: the value (d = 1), A (2) or B (3)
// of unknown e. The program splits each into d and e for the uout index.
void output_quantities(Run& r, std::initializer_list<std::string_view> names) {
  Session& s = r.s;
  for (std::string_view name : names) iread(s, name, 1, quantities(r));
  for (std::string_view name : names) {
    print(s.out, R"(
      $v$a8z = mod($v$-1,3)+1
      $v$b8z = ($v$-1)/3+1
)",
          {{"v", lower(name)}});
  }
}
void output_variable(Run& r) { output_quantities(r, {"IVAR"}); }

// The plot's values from UMIN to UMAX, by default those of the quantity.
void values(Session& s, MessageId message) {
  print(s.out, R"(
C
      alow = amin8z(ivar)
      ahigh = amax8z(ivar)
)");
  value_range(s, message);
}

// Whether the plot keeps the region's proportions.
void distortion(Session& s) { yes_no_setting(s, msg::kDistortion, "NODIST"); }

void table(Run& r) {
  Session& s = r.s;
  com(s.out, Style::plain, "   *******TABULAR OUTPUT");
  mess(s, Show::both, msg::gen2dg::kQuantity[r.p.variant()]);
  output_variable(r);
  saved_sets(s, r.p);
  section_title(s);
  saved_set_loop(s.out, "call dqsvr(xout8z,yout8z,uout(0,0,ivara8z,ivarb8z,is8z),npts8z,inrg8z,title,tout8z(is8z))");
}

void surface(Run& r) {
  Session& s = r.s;
  com(s.out, Style::plain, "   *******SURFACE PLOT");
  mess(s, Show::both, msg::gen2dg::kQuantity[r.p.variant()]);
  output_variable(r);
  saved_sets(s, r.p);
  view_angles(s);
  values(s, msg::kScale);
  section_title(s);
  saved_set_loop(s.out,
                 "call dqsvld(xout8z,yout8z,uout(0,0,ivara8z,ivarb8z,is8z),nx,ny,inrg8z,title,vlon,vlat,umin,umax,"
                 "tout8z(is8z))");
}

void contour(Run& r) {
  Session& s = r.s;
  com(s.out, Style::plain, "   *******CONTOUR PLOT");
  mess(s, Show::both, msg::gen2dg::kQuantity[r.p.variant()]);
  output_variable(r);
  saved_sets(s, r.p);
  distortion(s);
  values(s, msg::kContourLevels);
  yes_no_setting(s, msg::kFillIn, "FILLIN");
  section_title(s);
  saved_set_loop(s.out,
                 "call dqsvlg(uout(0,0,ivara8z,ivarb8z,is8z),nx,ny,xa,ya,hx8z,hy8z,inrg8z,xbd8z,ybd8z,nbd8z,title,"
                 "umin,umax,nodist,fillin,tout8z(is8z))");
}

// The magnitudes of the chosen quantities, which the plot's scale may use.
void magnitudes(Output& out, std::string_view tpl) {
  com(out, Style::plain, " ");
  print(out, tpl);
}

void vector_field(Run& r) {
  Session& s = r.s;
  com(s.out, Style::plain, "   *******VECTOR FIELD PLOT");
  mess(s, Show::both, msg::gen2dg::kVectorQuantities[r.p.variant()]);
  output_quantities(r, {"IVARX", "IVARY"});
  saved_sets(s, r.p);
  distortion(s);
  magnitudes(s.out, R"(
      a1mag = max(abs(amin8z(ivarx)),abs(amax8z(ivarx)))
      a2mag = max(abs(amin8z(ivary)),abs(amax8z(ivary)))
)");
  default_pair(s, msg::kArrowLengths, "VR1MAG", "VR2MAG");
  section_title(s);
  saved_set_loop(s.out,
                 "call dqsvla(uout(0,0,ivarxa8z,ivarxb8z,is8z),uout(0,0,ivarya8z,ivaryb8z,is8z),nx,ny,xa,ya,hx8z,"
                 "hy8z,inrg8z,xbd8z,ybd8z,nbd8z,title,vr1mag,vr2mag,nodist,tout8z(is8z))");
}

// The values where a cross-section is taken, in x or in y.
int cross_values(Session& s, std::string_view count, std::string_view values) {
  const int n = iread(s, count, 1, 100);
  invec(s, values, 1, n, Blank::refused);
  return n;
}

// Plots along lines of constant y (x variable) or constant x (y variable),
// one curve per saved set, or against t at chosen points (x, y).
void cross_sections(Run& r) {
  Session& s = r.s;
  com(s.out, Style::plain, "   *******1D CROSS-SECTION PLOTS");
  mess(s, Show::both, msg::gen2dg::kQuantity[r.p.variant()]);
  iread(s, "IVAR", 1, quantities(r));
  mess(s, Show::screen, msg::gen2dg::kCrossSections);
  const int choice = iread(s, " ", 1, r.p.transient() ? 3 : 2);
  if (choice == 1) {
    com(s.out, Style::plain, "   X IS VARIABLE");
    text(s.out, "ics8z = 1");
    mess(s, Show::both, msg::gen2dg::kYCross);
    cross_values(s, "NYVALS", "YCROSS");
  } else if (choice == 2) {
    com(s.out, Style::plain, "   Y IS VARIABLE");
    text(s.out, "ics8z = 2");
    mess(s, Show::both, msg::gen2dg::kXCross);
    cross_values(s, "NXVALS", "XCROSS");
  } else {
    com(s.out, Style::plain, "   T IS VARIABLE");
    text(s.out, "ics8z = 3");
    mess(s, Show::both, msg::gen2dg::kTimePoints);
    cross_values(s, "NXVALS", "XCROSS");
    cross_values(s, "NYVALS", "YCROSS");
  }
  if (choice <= 2) saved_sets(s, r.p);
  values(s, msg::kScale);
  section_title(s);
  const int inner = state(s.out), outer = state(s.out);
  if (choice == 1) {
    saved_set_do(s.out, outer);
    loop_do(s.out, inner, "jyv8z=1,nyvals");
    text(s.out, "call dqsvzx(ycross(jyv8z),ya,yb,ny,jy8z)");
  } else if (choice == 2) {
    saved_set_do(s.out, outer);
    loop_do(s.out, inner, "ixv8z=1,nxvals");
    text(s.out, "call dqsvzx(xcross(ixv8z),xa,xb,nx,ix8z)");
  } else {
    text(s.out, "is8z = 0");
    loop_do(s.out, outer, "ixv8z=1,nxvals");
    loop_do(s.out, inner, "jyv8z=1,nyvals");
    text(s.out, "call dqsvzx(xcross(ixv8z),xa,xb,nx,ix8z)");
    text(s.out, "call dqsvzx(ycross(jyv8z),ya,yb,ny,jy8z)");
  }
  text(s.out, "call dqsvlp(ics8z,ivar,tout8z,nsave,xout8z,yout8z,inrg8z,nx,ny,uout,neqn,title,umin,umax,ix8z,jy8z,is8z)");
  loop_end(s.out, inner);
  loop_end(s.out, outer);
}

void stress_field(Run& r) {
  Session& s = r.s;
  com(s.out, Style::plain, "   *******STRESS FIELD PLOT");
  mess(s, Show::both, msg::gen2dg::kStressQuantities[r.p.variant()]);
  output_quantities(r, {"IVAR11", "IVAR22", "IVAR12"});
  saved_sets(s, r.p);
  distortion(s);
  magnitudes(s.out, R"(
      a11m8z = max(abs(amin8z(ivar11)),abs(amax8z(ivar11)))
      a22m8z = max(abs(amin8z(ivar22)),abs(amax8z(ivar22)))
      a12m8z = max(abs(amin8z(ivar12)),abs(amax8z(ivar12)))
      astrmx = max(a11m8z,a22m8z)+a12m8z
)");
  mess(s, Show::both, msg::gen2dg::kStressScale);
  text(s.out, "STRMAX = 0.0");
  invar(s, "STRMAX", Blank::keeps_default);
  section_title(s);
  saved_set_loop(s.out,
                 "call dqsvlb(uout(0,0,ivar11a8z,ivar11b8z,is8z),uout(0,0,ivar22a8z,ivar22b8z,is8z),uout(0,0,"
                 "ivar12a8z,ivar12b8z,is8z),nx,ny,xa,ya,hx8z,hy8z,inrg8z,xbd8z,ybd8z,nbd8z,title,nodist,strmax,"
                 "tout8z(is8z))");
}

// The forms of output and the labels of their loops: the cross-sections
// take two, every other form one.
constexpr MenuEntry<Run> kMenu[] = {
    {table, 1}, {surface, 1}, {contour, 1}, {vector_field, 1}, {cross_sections, 2}, {stress_field, 1},
};

}  // namespace

void output_options(Run& r) {
  // Output points of the user's own have no grid to plot over; one
  // equation has no stress field.
  const std::size_t offered = r.ny == 0 ? 1 : r.p.neqn == 1 ? 5 : 6;
  output_menu(r.s, r, msg::gen2dg::kOutputMenu, kMenu, offered);
}

void closing_routines(Run& r) {
  Session& s = r.s;
  static constexpr EmptyRoutine kAxis[] = {library::kEmptyAxis8z};
  empty_routines(s.out, kAxis);
  postprocessor(s, {.heading = "subroutine postpr(tout,nsave,xout,yout,inrg,nx,ny,uout,neqn)",
                    .declarations = kPostprocessorHead,
                    .uout = kPostprocessorWhat,
                    .rest = kPostprocessorSolution});
}

}  // namespace talax::triangles
