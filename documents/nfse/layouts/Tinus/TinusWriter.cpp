#include "documents/nfse/layouts/Tinus/TinusWriter.h"

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"

namespace vero::documents::nfse {

namespace {

using namespace abrasfv2;  // NOLINT: the layout's rows
namespace cv = VozuNFSeXConversao;

// No Id element, list or event; fixed occurrences; the Simples Nacional
// regime and the IBS/CBS group at the end.
constexpr TLinhaV2 kDeclaracaoTinus[] = {
    kRpsDaDeclaracao,
    Ocorrendo(kCompetencia, 1),
    GrupoDe<&W::GerarServico>(),
    GrupoDe<&W::GerarPrestador>(),
    GrupoDe<&W::GerarTomador>(),
    GrupoDe<&W::GerarIntermediarioServico>(),
    GrupoDe<&W::GerarConstrucaoCivil>(),
    Ocorrendo(kRegimeEspecialTributacao, 0),
    Ocorrendo(kOptanteSimplesNacional, 1),
    Ocorrendo(kIncentivoFiscal, 1),
    Linha({"regApTribSN", "#8", F::fcTexto, 1, 1, 1, {},
           {[](const W& w) { return TVariant(cv::RegimeApuracaoSNToStr(w.NFSe->RegimeApuracaoSN)); }},
           "Regime de Apuração do Simples Nacional"}),
    GrupoV2([](W& w, TVozuXmlNode& no) {
      if (GrupoIBSCBSPreenchido(w.NFSe->IBSCBS)) no.AppendChild(w.GerarXMLIBSCBS(w.NFSe->IBSCBS));
    }),
};

}  // namespace

bool TNFSeW_Tinus::GerarXml() {
  if (NFSe != nullptr && NFSe->OptanteSimplesNacional == TnfseSimNao::snSim) {
    OcorrAliquota = 1;
    OcorrValorIss = -1;
  }
  return TNFSeW_ABRASFv1::GerarXml();
}

void TNFSeW_Tinus203::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

bool TNFSeW_Tinus203::GerarXml() {
  if (!TNFSeW_ABRASFv2::GerarXml()) return false;
  if (NFSe->infNFSe.IBSCBS.cLocalidadeIncid > 0) Document().Root()->AppendChild(GerarXMLIBSCBSNFSe());
  return true;
}

TTabelaV2 TNFSeW_Tinus203::LinhasDeclaracao() const { return kDeclaracaoTinus; }

std::unique_ptr<TVozuXmlNode> TNFSeW_Tinus203::GerarValores() {
  const TValores& v = NFSe->Servico.Valores;
  const TtribFed& f = v.tribFed;
  auto no = CreateElement("Valores");
  no->AppendChild(Campo(F::fcDecimal2, "#13", "ValorServicos", 1, 15, 1, v.ValorServicos, "Valor dos Serviços"));
  const struct {
    const char* tag;
    const char* id;
    double valor;
    const char* descricao;
  } antes[] = {
      {"ValorDeducoes", "#14", v.ValorDeducoes, "Valor das Deduções"},
      {"ValorPis", "#15", v.ValorPis, "Valor do PIS"},
      {"ValorCofins", "#16", v.ValorCofins, "Valor do COFINS"},
      {"ValorInss", "#17", v.ValorInss, "Valor do INSS"},
      {"ValorIr", "#18", v.ValorIr, "Valor do IR"},
      {"ValorCsll", "#19", v.ValorCsll, "Valor do CSLL"},
      {"OutrasRetencoes", "#23", v.OutrasRetencoes, "Outras Retenções"},
      {"ValTotTributos", "#23", v.ValorTotalTributos, "Valor Total dos Tributos"},
      {"ValorIss", "#21", v.ValorIss, "Valor do ISS"},
  };
  for (const auto& c : antes) no->AppendChild(Campo(F::fcDecimal2, c.id, c.tag, 1, 15, 0, c.valor, c.descricao));
  no->AppendChild(Campo(FormatoAliquota, "#25", "Aliquota", 1, 5, 0, NormatizarAliquota(v.Aliquota, DividirAliquota100),
                        "Aliquota"));
  no->AppendChild(Campo(F::fcDecimal2, "#27", "DescontoIncondicionado", 1, 15, 0, v.DescontoIncondicionado,
                        "Desconto Incondicionado"));
  no->AppendChild(Campo(F::fcDecimal2, "#28", "DescontoCondicionado", 1, 15, 0, v.DescontoCondicionado,
                        "Desconto Condicionado"));
  // The federal group's rates, as they stand.
  no->AppendChild(Campo(FormatoAliquota, "#15", "AliquotaPis", 1, 15, 0, f.pAliqPis, "Alíquota do PIS"));
  no->AppendChild(Campo(FormatoAliquota, "#15", "AliquotaCofins", 1, 15, 0, f.pAliqCofins, "Alíquota do COFINS"));
  no->AppendChild(Campo(F::fcDecimal2, "#13", "ValorBaseCalculoPisCofins", 1, 15, 0, f.vBCPisCofins,
                        "Base de Cálculo do PIS/COFINS"));
  no->AppendChild(Campo(F::fcTexto, "#15", "tpRetPisCofins", 1, 1, 0, cv::tpRetPisCofinsToStr(f.tpRetPisCofins),
                        "Tipo de Retenção do PIS/COFINS"));
  no->AppendChild(Campo(F::fcTexto, "#15", "CSTPisCofins", 2, 2, 0, cv::CSTToStr(f.CST), "CST do PIS/COFINS"));
  return no;
}

}  // namespace vero::documents::nfse
