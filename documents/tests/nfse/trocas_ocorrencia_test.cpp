// Writers that switch one occurrence from the note just before writing
// (Coplan 2.01, DeISS 2.03, GestaoISS 2.02, whose declaration also takes
// the IBS/CBS group), Thema's building-site group name both ways, and
// Fisco's day-first dates.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

struct TCasoTroca {
  const char* classe;
  TnfseIssRetido iss;
  int32_t incidencia;
  TnfseSimNao substituto;
  TnfseSimNao optante;
  double valor;  // of the element judged
  const char* elemento;
  int quantos;
};

TEST(TrocasDeOcorrencia, TheNoteDecidesTheElementJustBeforeWriting) {
  using I = TnfseIssRetido;
  using S = TnfseSimNao;
  const TCasoTroca casos[] = {
      // ResponsavelRetencao of the note: left out while the ISS is not withheld.
      {"TNFSeW_Coplan201", I::stNormal, 3550308, S::snNao, S::snNao, 0, "ResponsavelRetencao", 0},
      {"TNFSeW_Coplan201", I::stRetencao, 3550308, S::snNao, S::snNao, 0, "ResponsavelRetencao", 1},
      {"TNFSeW_Coplan201", I::stSubstituicao, 3550308, S::snNao, S::snNao, 0, "ResponsavelRetencao", 1},
      // ValorIss: always when withheld or due elsewhere, by a taker that
      // is no tax substitute; never otherwise, also when filled.
      {"TNFSeW_DeISS203", I::stRetencao, 3550308, S::snSim, S::snNao, 7.5, "ValorIss", 0},
      {"TNFSeW_DeISS203", I::stNormal, 3550308, S::snNao, S::snNao, 7.5, "ValorIss", 0},
      {"TNFSeW_DeISS203", I::stNormal, 3304557, S::snNao, S::snNao, 0, "ValorIss", 1},
      {"TNFSeW_DeISS203", I::stRetencao, 3550308, S::snNao, S::snNao, 7.5, "ValorIss", 1},
      {"TNFSeW_DeISS203", I::stNormal, 3304557, S::snSim, S::snNao, 7.5, "ValorIss", 0},
      // Aliquota: always for an optant, as the row says otherwise.
      {"TNFSeW_GestaoISS202", I::stNormal, 3550308, S::snNao, S::snSim, 0, "Aliquota", 1},
      {"TNFSeW_GestaoISS202", I::stNormal, 3550308, S::snNao, S::snNao, 0, "Aliquota", 0},
      {"TNFSeW_GestaoISS202", I::stNormal, 3550308, S::snNao, S::snNao, 2, "Aliquota", 1},
  };
  for (const TCasoTroca& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.elemento + " " + std::to_string(c.quantos));
    TProvedorV2 p;
    TNFSe n;
    PreencherV2(n);
    n.Servico.Valores.IssRetido = c.iss;
    n.Servico.MunicipioIncidencia = c.incidencia;
    n.Tomador.TomadorSubstitutoTributario = c.substituto;
    n.OptanteSimplesNacional = c.optante;
    n.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;
    if (std::string(c.elemento) == "ValorIss") n.Servico.Valores.ValorIss = c.valor;
    if (std::string(c.elemento) == "Aliquota") n.Servico.Valores.Aliquota = c.valor;
    const TEscritoV2 r = EscreverV2(p, c.classe, n);
    EXPECT_EQ(Quantos(r.Xml, c.elemento), c.quantos) << r.Xml;
  }
}

TEST(TrocasDeOcorrencia, TheSwitchedWritersPassTheSchema) {
  // DeISS writes 2.03, which has no ABRASF schema here: 2.02 has no
  // ValTotTributos, 2.04 names the taker "TomadorServico" and has no
  // CodigoPais in its address. Its switch is judged by the table above.
  const struct {
    const char* classe;
    TVersaoNFSe versao;
    const char* texto;
    const char* xsd;
  } casos[] = {
      {"TNFSeW_Coplan201", TVersaoNFSe::ve201, "2.01", "ABRASF/nfse_v2_01.xsd"},
      {"TNFSeW_GestaoISS202", TVersaoNFSe::ve202, "2.02", "ABRASF/nfse_v2_02.xsd"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    TProvedorV2 p;
    TNFSe n;
    PreencherV2(n);
    n.Tomador.Endereco.CEP = "01001000";
    n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao;
    n.OptanteSimplesNacional = TnfseSimNao::snSim;
    const TEscritoV2 r = EscreverV2(p, c.classe, n, c.versao);
    EXPECT_EQ(EsquemaNFSe(LoteV2(r.Xml, c.texto), c.xsd), "");
  }
}

TEST(GestaoISS, TheDeclarationEndsWithTheIBSCBSGroupOnlyWhenInformed) {
  TProvedorV2 p;
  TNFSe n;
  PreencherV2(n);
  const TEscritoV2 sem = EscreverV2(p, "TNFSeW_GestaoISS202", n);
  EXPECT_EQ(Quantos(sem.Xml, "IBSCBS"), 0);
  PreencherIBSCBS(n);
  const TEscritoV2 com = EscreverV2(p, "TNFSeW_GestaoISS202", n);
  EXPECT_EQ(XPath(com.Xml, "local-name(//*[local-name()='InfDeclaracaoPrestacaoServico']/*[last()])"), "IBSCBS");
  // The shared layout alone never writes it.
  EXPECT_EQ(Quantos(EscreverV2(p, "TNFSeW_Coplan201", n).Xml, "IBSCBS"), 0);
}

// ---- Thema ----

std::string EscreverV1(IVozuNFSeXProvider& p, const char* classe, TNFSe& n) {
  auto w = CriarEscritorABRASFv1(p, classe);
  w->NFSe = &n;
  EXPECT_TRUE(w->GerarXml());
  std::string xml = w->Document().SaveToXml();
  return xml.rfind("<?xml", 0) == 0 ? xml.substr(xml.find("?>") + 2) : xml;
}

void PreencherV1(TNFSe& n) {
  PreencherV2(n);
  n.NaturezaOperacao = TnfseNaturezaOperacao::no50;
  n.Tomador.Endereco.CEP = "01001000";
  n.Servico.Valores.BaseCalculo = 150;
  n.Servico.Valores.ValorLiquidoNfse = 148.5;
  n.ConstrucaoCivil.CodigoObra = "OBRA-7";
  n.ConstrucaoCivil.Art = "ART-9";
}

std::string LoteV1(const std::string& rps) {
  return "<EnviarLoteRpsEnvio xmlns=\"" + kNameSpaceABRASF +
         "\"><LoteRps id=\"Lote_7\"><NumeroLote>7</NumeroLote><Cnpj>11222333000181</Cnpj>"
         "<InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>1</QuantidadeRps><ListaRps>" +
         rps + "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
}

TEST(Thema, WritesContrucaoCivilAndPassesTheSchemaThatSpellsItSo) {
  TProvedorABRASF p;
  TNFSe n;
  PreencherV1(n);
  const std::string thema = EscreverV1(p, "TNFSeW_Thema", n);
  EXPECT_EQ(Texto(thema, "ContrucaoCivil/CodigoObra"), "OBRA-7");
  EXPECT_EQ(Texto(thema, "ContrucaoCivil/Art"), "ART-9");
  EXPECT_EQ(Quantos(thema, "ConstrucaoCivil"), 0);
  EXPECT_EQ(Esquema(LoteV1(thema), kEsquemasNFSe + "ABRASF/nfse.xsd"), "");
  // The shared writer keeps its own name, which the 1.00 schema lacks.
  const std::string base = EscreverV1(p, "TNFSeW_ABRASFv1", n);
  EXPECT_EQ(Quantos(base, "ConstrucaoCivil"), 1);
  EXPECT_NE(Esquema(LoteV1(base), kEsquemasNFSe + "ABRASF/nfse.xsd"), "");
  // Nothing without a site code, the Art alone included.
  n.ConstrucaoCivil.CodigoObra.clear();
  EXPECT_EQ(Quantos(EscreverV1(p, "TNFSeW_Thema", n), "ContrucaoCivil"), 0);
}

TEST(Thema, ReadsItsGroupBackAndTheSharedNameToo) {
  TProvedorABRASF p;
  TNFSe n;
  PreencherV1(n);
  const std::string thema = EscreverV1(p, "TNFSeW_Thema", n);
  // Either spelling reads (the shared writer's documents included).
  for (const std::string& xml : {thema, EscreverV1(p, "TNFSeW_ABRASFv1", n)}) {
    TNFSe lida;
    auto r = CriarLeitorABRASFv1(p, "TNFSeR_Thema");
    ASSERT_EQ(r->ClassName(), "TNFSeR_Thema");
    r->NFSe = &lida;
    r->SetArquivo(xml);
    ASSERT_TRUE(r->LerXml());
    EXPECT_EQ(lida.ConstrucaoCivil.CodigoObra, "OBRA-7");
    EXPECT_EQ(lida.ConstrucaoCivil.Art, "ART-9");
    // And written again by Thema, the same document.
    EXPECT_EQ(Diferencas(thema, EscreverV1(p, "TNFSeW_Thema", lida)), std::vector<std::string>{});
  }
}

// ---- Fisco ----

TEST(Fisco, ReadsItsDatesDayFirst) {
  const std::string nfse =
      "<CompNfse xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Nfse><InfNfse Id=\"n1\"><Numero>5</Numero>"
      "<CodigoVerificacao>AB</CodigoVerificacao><DataEmissao>03/11/2024</DataEmissao>"
      "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>9</Numero>"
      "<Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps><DataEmissao>02/10/2024</DataEmissao><Status>1</Status>"
      "</Rps><Competencia>01/09/2024</Competencia></InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico>"
      "</InfNfse></Nfse><NfseCancelamento><Confirmacao><DataHora>05/12/2024</DataHora></Confirmacao>"
      "</NfseCancelamento></CompNfse>";
  TProvedorV2 p;
  for (const char* classe : {"TNFSeR_Fisco203", "TNFSeR_ABRASFv2"}) {
    SCOPED_TRACE(classe);
    TNFSe n;
    auto r = CriarLeitorABRASFv2(p, classe);
    ASSERT_NE(r, nullptr);
    r->NFSe = &n;
    r->SetArquivo(nfse);
    if (std::string(classe) == "TNFSeR_Fisco203") {
      ASSERT_TRUE(r->LerXml());
      EXPECT_EQ(n.DataEmissao, vero::rtl::EncodeDate(2024, 11, 3));
      EXPECT_EQ(n.DataEmissaoRps, vero::rtl::EncodeDate(2024, 10, 2));
      EXPECT_EQ(n.Competencia, vero::rtl::EncodeDate(2024, 9, 1));
      EXPECT_EQ(n.NfseCancelamento.DataHora, vero::rtl::EncodeDate(2024, 12, 5));
    } else {
      // The shared reader, year first, refuses them.
      EXPECT_ANY_THROW(r->LerXml());
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
