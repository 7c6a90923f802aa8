// The iiBrasil layout: its RPS Id, Servico and Valores groups and the
// rooms at the end of the declaration (the provider publishes no schema:
// node checks), and the rooms' INI sections through its writer and reader.

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/nfse/LeiautesPorNome.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using Fam = TFamiliaLeiaute;

// Drives the layout's writer and reader, looked up by class name, over notes built in memory, with
// no server involved. Preencher fills a note with fixed values and Quartos appends rooms to it;
// Escrever then returns the RPS XML, while the round-trip test goes through IniPorNome and
// LerPorNome. The XML checks look for long fragments that span neighbouring elements, so they pin
// element order and number formatting as well as values. The provider below sets just the Id
// attribute name, and notes are built anew inside the tests, so no state passes between them.
class TProvedoriiBrasil : public TProvedorABRASF {
 public:
  TProvedoriiBrasil() : TProvedorABRASF("http://www.abrasf.org.br/nfse.xsd") { Geral.NomeAtributoId = "Id"; }
};

// The amounts agree with their rates over a service value of 400: 2% gives the ISS of 8, 0.9% the
// CBS of 3.6 and 0.1% the municipal IBS of 0.4. Change one and its partner must follow, along with
// the fragments expected below.
void Preencher(TNFSe& n) {
  n.IdentificacaoRps.Numero = "00012";
  n.IdentificacaoRps.Serie = "A";
  n.DataEmissao = vero::rtl::EncodeDateTime(2025, 1, 10, 12, 0, 0, 0);
  n.Competencia = EncodeDate(2025, 1, 10);
  n.OptanteSimplesNacional = TnfseSimNao::snNao;
  n.IncentivadorCultural = TnfseSimNao::snNao;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  TDadosServico& s = n.Servico;
  s.ItemListaServico = "0901";
  s.CodigoTributacaoNacional = "090101";
  s.Discriminacao = "Hospedagem;2 diarias";
  s.CodigoMunicipio = "3526902";
  s.ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
  s.Valores.ValorServicos = 400;
  s.Valores.ValorIss = 8;
  s.Valores.Aliquota = 2;
  s.Valores.IssRetido = TnfseIssRetido::stNormal;
  n.IBSCBS.valores.ValorCbs = 3.6;
  n.IBSCBS.valores.ValorIbsMunicipal = 0.4;
  n.IBSCBS.valores.Cbs = 0.9;
  n.infNFSe.IBSCBS.valores.fed.pCBS = 0.9;
  n.infNFSe.IBSCBS.valores.mun.pIBSMun = 0.1;
}

// Appends rooms numbered from 1, so the first has code 101, one guest and a rate of 100. Calling
// it again would repeat the same codes.
void Quartos(TNFSe& n, int quantos) {
  for (int i = 1; i <= quantos; ++i) {
    TQuartoCollectionItem* q = n.Quartos().New();
    q->CodigoInternoQuarto = 100 + i;
    q->QtdHospedes = i;
    // The remainder keeps check-in dates within 9 to 28 January however many rooms are asked for:
    // room 20 gets the 28th and room 21 is back on the 9th.
    q->CheckIn = EncodeDate(2025, 1, 9) + (i - 1) % 20;
    q->QtdDiarias = 2;
    q->ValorDiaria = 100 * i;
  }
}

std::string Escrever(TNFSe& n, std::string* alertas = nullptr) {
  TProvedoriiBrasil p;
  return EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_iiBrasil204", n, alertas, TVersaoNFSe::ve204);
}

// The number goes into the Id as text, so "00012" with series "A" gives "Rps00012A"; a conversion
// to integer would lose the leading zeros.
TEST(iiBrasil204, RpsIdOfItsOwnKeepsTheNumberDigits) {
  TProvedoriiBrasil p;
  TNFSe n;
  Preencher(n);
  auto w = EscritorPorNome(p, Fam::ABRASFv2, "TNFSeW_iiBrasil204");
  ASSERT_NE(w, nullptr);
  w->NFSe = &n;
  w->DefinirIDRps();
  EXPECT_EQ(n.InfID.ID, "Rps00012A");
}

TEST(iiBrasil204, ServicoAndValoresOfItsOwn) {
  TNFSe n;
  Preencher(n);
  const std::string rps = Escrever(n);
  for (const char* trecho : {
           "<Servico><Valores><ValorServicos>400.00</ValorServicos><ValorCbs>3.60</ValorCbs><ValorIbs>0.40</ValorIbs>"
           "<ValorIss>8.00</ValorIss><Aliquota>2.00</Aliquota><AliquotaCbs>0.90</AliquotaCbs>"
           "<AliquotaIbs>0.10</AliquotaIbs></Valores><IssRetido>2</IssRetido>",
           "<CodigoTributacaoNacional>090101</CodigoTributacaoNacional><Discriminacao>Hospedagem;2 diarias"
           "</Discriminacao><CodigoMunicipio>3526902</CodigoMunicipio></Servico>",
       })
    EXPECT_NE(rps.find(trecho), std::string::npos) << trecho << "\n" << rps;
  // Preencher does set ExigibilidadeISS, so its absence shows that this layout leaves the element
  // out. The rooms group is absent because none were added: an empty list must not produce an
  // empty element.
  for (const char* fora : {"ExigibilidadeISS", "<Quartos>", "CodigoServicoNacional"})
    EXPECT_EQ(rps.find(fora), std::string::npos) << fora << "\n" << rps;
}

TEST(iiBrasil204, RoomsCloseTheDeclarationAndAZeroRateIsStillWritten) {
  TNFSe n;
  Preencher(n);
  Quartos(n, 2);
  // Items counts from zero, so this is the second room, code 102, whose rate falls from 200 to 0.
  n.Quartos().Items(1)->ValorDiaria = 0;
  const std::string rps = Escrever(n);
  EXPECT_NE(rps.find("<Quartos><Quarto><CodigoInternoQuarto>101</CodigoInternoQuarto><QtdHospedes>1</QtdHospedes>"
                     "<CheckIn>2025-01-09</CheckIn><QtdDiaria>2</QtdDiaria><ValorDiaria>100.00</ValorDiaria></Quarto>"
                     "<Quarto><CodigoInternoQuarto>102</CodigoInternoQuarto>"),
            std::string::npos)
      << rps;
  // The fragment runs from the zero rate through to the declaration's closing tag, which proves
  // that the rate is kept and that nothing follows the rooms group.
  EXPECT_NE(rps.find("<ValorDiaria>0.00</ValorDiaria></Quarto></Quartos></InfDeclaracaoPrestacaoServico>"),
            std::string::npos)
      << rps;
}

// One room past the limit of 999. Going over raises an alert but does not cut the list, so all
// 1000 rooms must still be in the XML.
TEST(iiBrasil204, MoreThan999RoomsAllWrittenWithOneAlert) {
  TNFSe n;
  Preencher(n);
  Quartos(n, 1000);
  std::string alertas;
  const std::string rps = Escrever(n, &alertas);
  size_t quartos = 0;
  // The closing bracket in the search text matters: without it the enclosing "<Quartos>" would be
  // counted too.
  for (size_t i = rps.find("<Quarto>"); i != std::string::npos; i = rps.find("<Quarto>", i + 1)) ++quartos;
  EXPECT_EQ(quartos, 1000u);
  EXPECT_NE(alertas.find("Número de ocorrências maior que o máximo permitido - Máximo 999"), std::string::npos)
      << alertas.substr(0, 500);
}

TEST(iiBrasil204, RoomSectionsRoundTripAndStopAtFim) {
  TProvedoriiBrasil p;
  TNFSe n;
  Preencher(n);
  // Taken before any room is added, to show that a note without rooms gets no room section.
  EXPECT_EQ(IniPorNome(p, Fam::ABRASFv2, "TNFSeW_iiBrasil204", n).find("[Quartos"), std::string::npos);
  Quartos(n, 3);
  const std::string ini = IniPorNome(p, Fam::ABRASFv2, "TNFSeW_iiBrasil204", n);
  for (const char* s : {"[Quartos001]", "[Quartos002]", "[Quartos003]"})
    EXPECT_NE(ini.find(s), std::string::npos) << s << "\n" << ini;
  TNFSe lida;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_iiBrasil204", ini, lida, true));
  ASSERT_EQ(lida.Quartos().Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const TQuartoCollectionItem& a = *n.Quartos().Items(i);
    const TQuartoCollectionItem& b = *lida.Quartos().Items(i);
    EXPECT_EQ(b.CodigoInternoQuarto, a.CodigoInternoQuarto);
    EXPECT_EQ(b.QtdHospedes, a.QtdHospedes);
    EXPECT_DOUBLE_EQ(b.CheckIn, a.CheckIn);
    EXPECT_EQ(b.QtdDiarias, a.QtdDiarias);
    EXPECT_DOUBLE_EQ(b.ValorDiaria, a.ValorDiaria);
  }
  std::string fim = ini;
  const auto segunda = fim.find("[Quartos002]");
  // The search starts at the second section, and 23 is the length of "CodigoInternoQuarto=102".
  // The third section stays in the text, so a count of 1 shows that reading stops at FIM instead
  // of skipping that one room.
  fim.replace(fim.find("CodigoInternoQuarto=102", segunda), 23, "CodigoInternoQuarto=FIM");
  TNFSe umSo;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_iiBrasil204", fim, umSo, true));
  EXPECT_EQ(umSo.Quartos().Count(), 1);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
