#include "documents/nfse/layouts/iiBrasil/iiBrasilWriter.h"

#include <string>

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"
#include "documents/nfse/layouts/iiBrasil/iiBrasilCampos.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
using F = TFormatoCampo;



namespace v2 = abrasfv2;
using v2::Opcional;
using W2 = TNFSeW_ABRASFv2;

// No withholding flags or rates; the declaration group's CBS and IBS
// amounts after the CSLL, the NFS-e's rates after the ISS rate.
constexpr TLinhaV2 kValoresiiBrasil[] = {
    v2::kValorServicos,
    Opcional(v2::kValorDeducoes),
    Opcional(v2::kValorPis),
    Opcional(v2::kValorCofins),
    Opcional(v2::kValorInss),
    Opcional(v2::kValorIr),
    Opcional(v2::kValorCsll),
    v2::Dinheiro("ValorCbs", "#19", [](const W2& w) { return TVariant(w.NFSe->IBSCBS.valores.ValorCbs); }, "",
                 nullptr, 0),
    v2::Dinheiro("ValorIbs", "#19", [](const W2& w) { return TVariant(w.NFSe->IBSCBS.valores.ValorIbsMunicipal); },
                 "", nullptr, 0),
    Opcional(v2::kOutrasRetencoes),
    Opcional(v2::ComDescricao(v2::ComID(v2::kValTotTributos, "#23"), "")),
    Opcional(v2::kValorIss),
    Opcional(v2::ComDescricao(v2::ComTamanho(v2::kAliquota, 1, 5), "Alíquota")),
    v2::Taxa("AliquotaCbs", "#25", 5, [](const W2& w) { return TVariant(w.NFSe->infNFSe.IBSCBS.valores.fed.pCBS); },
             "Alíquota"),
    v2::Taxa("AliquotaIbs", "#25", 5, [](const W2& w) { return TVariant(w.NFSe->infNFSe.IBSCBS.valores.mun.pIBSMun); },
             "Alíquota"),
    Opcional(v2::ComID(v2::kDescontoIncondicionado, "#26")),
    Opcional(v2::ComID(v2::kDescontoCondicionado, "#27")),
};


// Fixed occurrences, the national taxation code after the municipal one, no
// second places, exigibility or items.
constexpr TLinhaV2 kServicoiiBrasil[] = {
    v2::Ocorrendo(v2::kIssRetido, 1),
    Opcional(v2::kResponsavelRetencao),
    v2::Ocorrendo(v2::kItemListaServico, 1),
    Opcional(v2::ComTamanho(v2::kCodigoCnae, 1, 9)),
    Opcional(v2::kCodigoTributacaoMunicipio),
    v2::Linha({"CodigoTributacaoNacional", "#31", F::fcTexto, 1, 20, 1, {},
               {[](const W2& w) { return TVariant(v2::Servico(w).CodigoTributacaoNacional); }},
               "Codigo de tributação Nacional"}),
    Opcional(v2::kCodigoNbsComoEsta),
    v2::Ocorrendo(v2::kDiscriminacao, 1),
    v2::Ocorrendo(v2::kCodigoMunicipio, 1),
    v2::kCodigoPaisServico,
    Opcional(v2::kMunicipioIncidencia),
    Opcional(v2::ComID(v2::kNumeroProcesso, "#37")),
};

}  // namespace

void TNFSeW_iiBrasil204::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

void TNFSeW_iiBrasil204::DefinirIDRps() {
  NFSe->InfID.ID = "Rps" + fnd::OnlyNumber(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
}

// Written whatever GerarDetalhesServico says.
std::unique_ptr<TVozuXmlNode> TNFSeW_iiBrasil204::GerarServico() {
  auto no = CreateElement("Servico");
  Anexar(*no, GerarValores());
  GerarLinhas(*no, kServicoiiBrasil);
  return no;
}

// None of the base's Valores settings apply.
TTabelaV2 TNFSeW_iiBrasil204::LinhasValores() const { return kValoresiiBrasil; }

void TNFSeW_iiBrasil204::GerarQuarto(std::vector<std::unique_ptr<TVozuXmlNode>>& Quartos) {
  const TQuartoCollection& lista = NFSe->Quartos();
  for (int i = 0; i < lista.Count(); ++i) Quartos.push_back(GerarGrupo(*this, "Quarto", *lista.Items(i), iibrasil::kQuarto));
  // All are written all the same.
  AlertarOcorrencias("#54", "Quarto", "", lista.Count(), iibrasil::kMaximoQuartos);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_iiBrasil204::GerarQuartos() {
  if (NFSe->Quartos().Count() == 0) return nullptr;
  auto no = CreateElement("Quartos");
  std::vector<std::unique_ptr<TVozuXmlNode>> quartos;
  GerarQuarto(quartos);
  for (auto& q : quartos) no->AppendChild(std::move(q));
  return no;
}

}  // namespace vero::documents::nfse
