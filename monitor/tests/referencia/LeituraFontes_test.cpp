#include "monitor/tests/referencia/gerador/LeituraFontes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vero::monitor::referencia {
namespace {

// A small tree in the shapes the families write their commands in.
const std::vector<std::pair<std::string, std::string>> kArvore = {
    {"monitor/command/VozuObjeto.cpp", R"x(
std::string TVozuMetodo::Texto(int i) const { return fpCmd->Params(i); }
)x"},
    {"monitor/nfe/MetodoNFe.h", R"x(
#define VERO_METODO_NFE(Nome) class Nome : public TMetodoNFe { void Execute() override; };
class TMetodoNFe : public TVozuMetodo {
 protected:
  std::string Param(int i) const { return Cmd().Params(i); }
  int ParamInt(int i, int padrao) const { return StrToIntDef(Trim(Param(i)), padrao); }
  // Reads the range of the first two.
  bool RangeEhData() const { return Texto(0).find('/') != npos && !Texto(1).empty(); }
  template <class E>
  E Ordinal(int i) const { return E(ParamInt(i, 0)); }
};
VERO_METODO_NFE(TMetodoA)
class TMetodoC : public TMetodoNFe {
 public:
  void Execute() override { Responder(Texto(0) + "}"); }
};
class TMetodoD : public TMetodoC {
 public:
  using TMetodoC::TMetodoC;
};
)x"},
    {"monitor/nfe/MetodosNFe.cpp", R"x(
std::string Lote(int numero) { return numero == 0 ? "1" : IntToStr(numero); }
void EnviarLote(TVozuCmd& cmd) { Dono().Enviar(cmd.Params(4)); }
TVozuObjetoNFe::TVozuObjetoNFe(TMonitorConfig* config) : TVozuObjetoDFe(config, kMetodos) {}
void TMetodoA::Execute() {
  const std::string chave = Param(0);
  // Param(5) in a comment, "Param(6)" in a text, '{' as a letter.
  const int32_t n = ParamInt(2, 0);
  Dono().Lote(Lote(5));
}
void TMetodoE::Execute() {
  if (RangeEhData()) Responder(Param(3));
  EnviarLote(Cmd());
}
void TMetodoF::Execute() {
  for (int i = 0; i < 3; ++i) Responder(Param(i));
}
void TMetodoI::Execute() { Set(Ordinal<TEnum<int>>(5), x < y); }
void TMetodoG::Execute() {
  TMetodoA::Execute();
  servico.UF = vero::rtl::Trim(Param(1));
}
)x"},
    {"monitor/bal/VozuObjetoBAL.cpp", R"x(
#define VERO_METODO(Nome, Corpo) class Nome : public TMetodoBAL { void Execute() override Corpo };
VERO_METODO(TMetodoB, { Bal().SetIntervalo(StrToInt(Cmd().Params(1))); })
VERO_METODO(TMetodoH, { Responder(Numero(4, 2)); })
)x"},
    {"monitor/ecf/MetodoECF.cpp", R"x(
double TMetodoECF::Numero(int i) const { return StrToFloat(Texto(i)); }
std::string TMetodoECF::Aparado(int i) const { return Trim(Texto(i)); }
TDateTime TMetodoECF::DataHora(int i) const { return Converter(Aparado(i)); }
#define VERO_EXEC(Classe, ...) \
  void Classe::Execute() __VA_ARGS__
#define VERO_EXEC_FAIXA(Classe, Operacao, ...) \
  VERO_EXEC(Classe, { ECF().Operacao(DataHora(0), Texto(1) __VA_OPT__(, ) __VA_ARGS__); })
VERO_EXEC_FAIXA(TMetodoJ, Lmfc, Aparado(2))
)x"},
    {"monitor/sat/X.cpp", R"x(
void TMetodoDuplo::Execute() { Texto(0); }
)x"},
    {"monitor/cte/Y.cpp", R"x(
void TMetodoDuplo::Execute() { Texto(1); }
)x"},
};

struct TCaso {
  const char* Classe;
  const char* Pasta;
  bool Encontrada;
  std::map<int, std::string> Parametros;
  bool Calculada = false;
};

const TCaso kCasos[] = {
    // Through accessors built on accessors, with the variables' names; a
    // function given an integer it does not pass on is no accessor.
    {"TMetodoA", "monitor/nfe", true, {{0, "chave"}, {2, "n"}}},
    // A macro's body argument, reading the command directly.
    {"TMetodoB", "monitor/bal", true, {{1, ""}}},
    // An Execute inside its class; a brace inside a text is no brace.
    {"TMetodoC", "monitor/nfe", true, {{0, ""}}},
    // No Execute of its own: its base's.
    {"TMetodoD", "monitor/nfe", true, {{0, ""}}},
    // The folder's helpers it calls, a member of its base and a free
    // function handed the command.
    {"TMetodoE", "monitor/nfe", true, {{0, ""}, {1, ""}, {3, ""}, {4, ""}}},
    {"TMetodoF", "monitor/nfe", true, {}, true},
    // Another command's Execute it calls, and a name through wrappers.
    {"TMetodoG", "monitor/nfe", true, {{0, "chave"}, {1, "UF"}, {2, "n"}}},
    // An accessor given its template arguments.
    {"TMetodoI", "monitor/nfe", true, {{5, ""}}},
    // A macro whose replacement reads, given a read as an argument.
    {"TMetodoJ", "monitor/ecf", true, {{0, ""}, {1, ""}, {2, ""}}},
    // Another folder's accessor of the same name is not this folder's.
    {"TMetodoH", "monitor/bal", true, {}},
    // Defined in two folders, neither the family's: not known.
    {"TMetodoDuplo", "monitor/nfe", false, {}},
    {"TMetodoDuplo", "monitor/cte", true, {{1, ""}}},
    {"TMetodoNenhum", "monitor/nfe", false, {}},
    // A template's arguments are not part of the name.
    {"TMetodoC<true>", "monitor/nfe", true, {{0, ""}}},
};

TEST(LeituraFontes, PosicoesLidasDeCadaForma) {
  const TFontes fontes(kArvore);
  for (const TCaso& c : kCasos) {
    const TLeitura l = fontes.Leitura(c.Classe, c.Pasta);
    EXPECT_EQ(l.Encontrada, c.Encontrada) << c.Classe << " in " << c.Pasta;
    EXPECT_EQ(l.Parametros, c.Parametros) << c.Classe << " in " << c.Pasta;
    EXPECT_EQ(l.PosicaoCalculada, c.Calculada) << c.Classe << " in " << c.Pasta;
  }
}

TEST(LeituraFontes, PastaDoObjetoPeloConstrutor) {
  const TFontes fontes(kArvore);
  EXPECT_EQ(fontes.PastaDaClasse("TVozuObjetoNFe"), "monitor/nfe");
  EXPECT_EQ(fontes.PastaDaClasse("TMetodoC"), "monitor/nfe");
  EXPECT_EQ(fontes.PastaDaClasse("TNada"), "");
}

TEST(LeituraFontes, TextoLimpoGuardaLinhasEApagaLiterais) {
  const std::string limpo = TextoLimpo("a(\"x{\\\"\"); // b(1)\n#define X(y) {\\\n }\nc('{', 1'000); /* d(2) */ R\"(e(3))\"\n");
  EXPECT_EQ(std::count(limpo.begin(), limpo.end(), '\n'), 4);
  for (const char* resto : {"x{", "b(1)", "define", "d(2)", "e(3)", "'{'"})
    EXPECT_EQ(limpo.find(resto), std::string::npos) << resto << " in\n" << limpo;
  EXPECT_NE(limpo.find("1'000"), std::string::npos) << limpo;
  EXPECT_EQ(std::count(limpo.begin(), limpo.end(), '{'), 0) << limpo;
}

}  // namespace
}  // namespace vero::monitor::referencia
