// The business rules a CT-e is tested against before sending: each rule
// with its rejection code and text, every rule tested, in order.

#include <gtest/gtest.h>

#include <functional>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/cte/CTeValidarRegras.h"
#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/tests/cte/CTeDeTeste.h"

namespace vero::documents::cte {
namespace {

using VozuDFeConversao::TVozuTipoAmbiente;

constexpr const char* c502 =
    "502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes";
constexpr const char* c897 = "897-Rejeição: Código numérico em formato inválido ";
constexpr const char* c252 =
    "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente do CT-e difere do "
    "ambiente do Web Service)";
constexpr const char* c503 = "503-Rejeição: Série utilizada fora da faixa permitida no Web Service (0-889)";
constexpr const char* c226 = "226-Rejeição: Código da UF do Emitente diverge da UF autorizadora";

// A CT-e whose key the key builder made from its own fields.
void Valido(TCTe& c) {
  testes::Preencher(c);
  // The fixture's 12345678 is one of the forbidden codes.
  c.ide.cCT = 87654321;
  c.emit.enderEmit.cMun = 3550308;
  c.infCte.Id = "CTe" + MontarChaveAcesso(c.ide.cUF, c.ide.dhEmi, c.emit.CNPJ, c.ide.serie, c.ide.nCT, 1, c.ide.cCT,
                                          c.ide.mod);
}

std::string Falhas(const TCTe& c, TVozuTipoAmbiente AAmbiente = TVozuTipoAmbiente::taHomologacao, int AUF = 35) {
  std::string erros;
  const bool ok = ValidarRegrasCTe(c, AAmbiente, AUF, erros);
  EXPECT_EQ(ok, erros.empty());
  return erros;
}

std::string Texto(int nCT, std::initializer_list<const char*> regras) {
  std::string t = "Erro(s) nas Regras de negócios do Conhecimento: " + std::to_string(nCT) + "\r\n";
  for (const char* r : regras) t += std::string(r) + "\r\n";
  return t;
}

TEST(RegrasCTe, DocumentoValidoPassa) {
  TCTe c;
  Valido(c);
  EXPECT_EQ(Falhas(c), "");
}

TEST(RegrasCTe, CadaRegraComSeuTexto) {
  const struct {
    const char* nome;
    std::function<void(TCTe&)> mudar;
    const char* texto;
  } casos[] = {
      {"nCT after the key", [](TCTe& c) { c.ide.nCT = 124; }, c502},
      {"no CTe prefix", [](TCTe& c) { c.infCte.Id = c.infCte.Id.substr(3); }, c502},
      {"emission type", [](TCTe& c) { c.ide.tpEmis = VozuDFeConversao::TVozuTipoEmissao::teFSDA; }, c502},
      {"month", [](TCTe& c) { c.ide.dhEmi = vero::rtl::EncodeDate(2024, 2, 1); }, c502},
  };
  for (const auto& caso : casos) {
    TCTe c;
    Valido(c);
    caso.mudar(c);
    EXPECT_EQ(Falhas(c), Texto(c.ide.nCT, {caso.texto})) << caso.nome;
  }
}

TEST(RegrasCTe, CodigoNumerico) {
  const struct {
    int cCT;
    int nCT;
    bool passa;
  } casos[] = {{12345678, 5, false}, {1234567, 5, false},  {0, 5, false},       {99999999, 5, false},
               {90123456, 5, false}, {777, 777, false},    {12345679, 5, true}, {87654321, 5, true}};
  for (const auto& caso : casos) {
    TCTe c;
    testes::Preencher(c);
    c.ide.nCT = caso.nCT;
    c.ide.cCT = caso.cCT;
    c.emit.enderEmit.cMun = 3550308;
    c.infCte.Id = "CTe" + MontarChaveAcesso(c.ide.cUF, c.ide.dhEmi, c.emit.CNPJ, c.ide.serie, c.ide.nCT, 1, -2,
                                            c.ide.mod);
    // The key is built with code 0: only the code rule is of interest.
    const std::string f = Falhas(c);
    EXPECT_EQ(f.find(c897) == std::string::npos, caso.passa) << caso.cCT << " " << f;
  }
}

TEST(RegrasCTe, SerieAmbienteEUF) {
  TCTe c;
  Valido(c);
  EXPECT_EQ(Falhas(c, TVozuTipoAmbiente::taProducao), Texto(123, {c252}));
  EXPECT_EQ(Falhas(c, TVozuTipoAmbiente::taHomologacao, 33), Texto(123, {c226}));
  c.ide.serie = 889;
  c.infCte.Id = "CTe" + MontarChaveAcesso(35, c.ide.dhEmi, c.emit.CNPJ, 889, 123, 1, c.ide.cCT, 57);
  EXPECT_EQ(Falhas(c), "");
  c.ide.serie = 890;
  c.infCte.Id = "CTe" + MontarChaveAcesso(35, c.ide.dhEmi, c.emit.CNPJ, 890, 123, 1, c.ide.cCT, 57);
  EXPECT_EQ(Falhas(c), Texto(123, {c503}));
}

TEST(RegrasCTe, VariasFalhasNaOrdemDasRegras) {
  TCTe c;
  Valido(c);
  c.ide.nCT = 124;
  EXPECT_EQ(Falhas(c, TVozuTipoAmbiente::taProducao, 33), Texto(124, {c502, c252, c226}));
}

TEST(RegrasCTe, ListaJuntaOsTextosDeCadaDocumento) {
  TViriZIr cte;
  cte.Configuracoes().WebServices().SetAmbiente(TVozuTipoAmbiente::taHomologacao);
  cte.Configuracoes().WebServices().SetUF("SP");
  Valido(cte.Conhecimentos().Add().CTe());
  TCTe& ruim = cte.Conhecimentos().Add().CTe();
  Valido(ruim);
  ruim.ide.serie = 900;
  std::string erros;
  EXPECT_FALSE(cte.Conhecimentos().ValidarRegrasdeNegocios(erros));
  EXPECT_EQ(erros, Texto(123, {c502, c503}) + "\r\n");
  EXPECT_EQ(cte.Conhecimentos().Items(0).ErroRegrasdeNegocios(), "");
  EXPECT_EQ(cte.Conhecimentos().Items(1).ErroRegrasdeNegocios(), Texto(123, {c502, c503}));
}

}  // namespace
}  // namespace vero::documents::cte
