/*
 * Adapts two shared writers to the Tinus layouts. TNFSeW_Tinus builds on the ABRASF 1 writer and
 * only sets occurrence counts before handing over to it. TNFSeW_Tinus203 builds on the ABRASF 2
 * writer, supplies its own row tables for the declaration and the values, and adds an NFS-e
 * IBS/CBS group once the base document is complete.
 */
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
      // The test keeps an empty IBS/CBS group out of the declaration; being the last row, the
      // group closes it.
      if (GrupoIBSCBSPreenchido(w.NFSe->IBSCBS)) no.AppendChild(w.GerarXMLIBSCBS(w.NFSe->IBSCBS));
    }),
};


// Fixed occurrences, no withholding flags or rates of its own; the
// federal group's rates, base and codes at the end.
constexpr TLinhaV2 kValoresTinus[] = {
    kValorServicos,
    Opcional(kValorDeducoes),
    Opcional(kValorPis),
    Opcional(kValorCofins),
    Opcional(kValorInss),
    Opcional(kValorIr),
    Opcional(kValorCsll),
    Opcional(ComID(kOutrasRetencoes, "#23")),
    Opcional(ComID(kValTotTributos, "#23")),
    Opcional(kValorIss),
    Opcional(ComTamanho(kAliquota, 1, 5)),
    Opcional(kDescontoIncondicionado),
    Opcional(kDescontoCondicionado),
    Taxa("AliquotaPis", "#15", 15, [](const W& w) { return TVariant(Valores(w).tribFed.pAliqPis); },
         "Alíquota do PIS"),
    Taxa("AliquotaCofins", "#15", 15, [](const W& w) { return TVariant(Valores(w).tribFed.pAliqCofins); },
         "Alíquota do COFINS"),
    Dinheiro("ValorBaseCalculoPisCofins", "#13", [](const W& w) { return TVariant(Valores(w).tribFed.vBCPisCofins); },
             "Base de Cálculo do PIS/COFINS", nullptr, 0),
    Linha({"tpRetPisCofins", "#15", F::fcTexto, 1, 1, 0, {},
           {[](const W& w) { return TVariant(cv::tpRetPisCofinsToStr(Valores(w).tribFed.tpRetPisCofins)); }},
           "Tipo de Retenção do PIS/COFINS"}),
    Linha({"CSTPisCofins", "#15", F::fcTexto, 2, 2, 0, {},
           {[](const W& w) { return TVariant(cv::CSTToStr(Valores(w).tribFed.CST)); }}, "CST do PIS/COFINS"}),
};

}  // namespace

bool TNFSeW_Tinus::GerarXml() {
  // NFSe is tested for null because it is used here before the base class takes over.
  if (NFSe != nullptr && NFSe->OptanteSimplesNacional == TnfseSimNao::snSim) {
    // Both counts must be set before the base call, which generates the document. They apply to
    // Simples Nacional providers only; for others this method leaves the counts alone.
    OcorrAliquota = 1;
    OcorrValorIss = -1;
  }
  return TNFSeW_ABRASFv1::GerarXml();
}

// Base settings first, then the adjustments found under ClassName(), which are laid over them.
void TNFSeW_Tinus203::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

bool TNFSeW_Tinus203::GerarXml() {
  // The group below is attached to the root element, so the base document has to exist first; a
  // failure there is passed on and nothing is added.
  if (!TNFSeW_ABRASFv2::GerarXml()) return false;
  // Only a positive cLocalidadeIncid brings in this group, which becomes the last child of the
  // root.
  if (NFSe->infNFSe.IBSCBS.cLocalidadeIncid > 0) Document().Root()->AppendChild(GerarXMLIBSCBSNFSe());
  return true;
}

TTabelaV2 TNFSeW_Tinus203::LinhasDeclaracao() const { return kDeclaracaoTinus; }

TTabelaV2 TNFSeW_Tinus203::LinhasValores() const { return kValoresTinus; }

}  // namespace vero::documents::nfse
