#include "documents/nfse/layouts/iiBrasil/iiBrasilWriter.h"

#include <string>

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/iiBrasil/iiBrasilCampos.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
using F = TFormatoCampo;


}  // namespace

void TNFSeW_iiBrasil204::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

void TNFSeW_iiBrasil204::DefinirIDRps() {
  NFSe->InfID.ID = "Rps" + fnd::OnlyNumber(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_iiBrasil204::GerarServico() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("Servico");
  Anexar(*no, GerarValores());
  Anexar(*no, AddCampo(F::fcTexto, "#21", "IssRetido", 1, 1, 1, Provider.IssRetidoToStr(s.Valores.IssRetido),
                       "Indicador de ISS Retido"));
  Anexar(*no, AddCampo(F::fcTexto, "#22", "ResponsavelRetencao", 1, 1, 0,
                       Provider.ResponsavelRetencaoToStr(s.ResponsavelRetencao), "Responsável pela Retenção"));
  Anexar(*no, AddCampo(F::fcTexto, "#29", "ItemListaServico", 1, 8, 1,
                       FormatarItemServico(s.ItemListaServico, FormatoItemListaServico),
                       "Código do Item da Lista de Serviço"));
  Anexar(*no, AddCampo(F::fcTexto, "#30", "CodigoCnae", 1, 9, 0, fnd::OnlyNumber(s.CodigoCnae), "Código CNAE"));
  Anexar(*no, AddCampo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, 0, s.CodigoTributacaoMunicipio,
                       "Código de Tributação"));
  Anexar(*no, AddCampo(F::fcTexto, "#31", "CodigoTributacaoNacional", 1, 20, 1, s.CodigoTributacaoNacional,
                       "Codigo de tributação Nacional"));
  Anexar(*no, AddCampo(F::fcTexto, "#32", "CodigoNbs", 1, 9, 0, s.CodigoNBS, "Código NBS"));
  Anexar(*no, AddCampo(F::fcTexto, "#32", "Discriminacao", 1, 2000, 1, TextoComQuebras(s.Discriminacao),
                       "Discriminação do Serviço"));
  Anexar(*no, AddCampo(F::fcTexto, "#33", "CodigoMunicipio", 1, 7, 1, fnd::OnlyNumber(s.CodigoMunicipio),
                       "Código do Municipio"));
  Anexar(*no, GerarCodigoPaisServico());
  Anexar(*no, AddCampo(F::fcInteiro, "#36", "MunicipioIncidencia", 7, 7, 0, s.MunicipioIncidencia,
                       "Código do Município de Incidência"));
  Anexar(*no, AddCampo(F::fcTexto, "#37", "NumeroProcesso", 1, 30, 0, s.NumeroProcesso, "Número do Processo"));
  return no;
}

// None of the base's Valores settings apply.
std::unique_ptr<TVozuXmlNode> TNFSeW_iiBrasil204::GerarValores() {
  const TValores& v = NFSe->Servico.Valores;
  const Tvalorestrib& ibscbs = NFSe->IBSCBS.valores;
  const TvaloresIBSCBS& nfse = NFSe->infNFSe.IBSCBS.valores;
  auto no = CreateElement("Valores");
  Anexar(*no, AddCampo(F::fcDecimal2, "#13", "ValorServicos", 1, 15, 1, v.ValorServicos, "Valor dos Serviços"));
  Anexar(*no, AddCampo(F::fcDecimal2, "#14", "ValorDeducoes", 1, 15, 0, v.ValorDeducoes, "Valor das Deduções"));
  Anexar(*no, AddCampo(F::fcDecimal2, "#15", "ValorPis", 1, 15, 0, v.ValorPis, "Valor do PIS"));
  Anexar(*no, AddCampo(F::fcDecimal2, "#16", "ValorCofins", 1, 15, 0, v.ValorCofins, "Valor do COFINS"));
  Anexar(*no, AddCampo(F::fcDecimal2, "#17", "ValorInss", 1, 15, 0, v.ValorInss, "Valor do INSS"));
  Anexar(*no, AddCampo(F::fcDecimal2, "#18", "ValorIr", 1, 15, 0, v.ValorIr, "Valor do IR"));
  Anexar(*no, AddCampo(F::fcDecimal2, "#19", "ValorCsll", 1, 15, 0, v.ValorCsll, "Valor do CSLL"));
  // The amounts of the declaration's group (the rates come below).
  Anexar(*no, AddCampo(F::fcDecimal2, "#19", "ValorCbs", 1, 15, 0, ibscbs.ValorCbs, ""));
  Anexar(*no, AddCampo(F::fcDecimal2, "#19", "ValorIbs", 1, 15, 0, ibscbs.ValorIbsMunicipal, ""));
  Anexar(*no, AddCampo(F::fcDecimal2, "#20", "OutrasRetencoes", 1, 15, 0, v.OutrasRetencoes, "Outras Retenções"));
  Anexar(*no, AddCampo(F::fcDecimal2, "#23", "ValTotTributos", 1, 15, 0, v.ValorTotalTributos, ""));
  Anexar(*no, AddCampo(F::fcDecimal2, "#21", "ValorIss", 1, 15, 0, v.ValorIss, "Valor do ISS"));
  Anexar(*no, AddCampo(FormatoAliquota, "#25", "Aliquota", 1, 5, 0, NormatizarAliquota(v.Aliquota, DividirAliquota100),
                       "Alíquota"));
  Anexar(*no, AddCampo(FormatoAliquota, "#25", "AliquotaCbs", 1, 5, 0, nfse.fed.pCBS, "Alíquota"));
  Anexar(*no, AddCampo(FormatoAliquota, "#25", "AliquotaIbs", 1, 5, 0, nfse.mun.pIBSMun, "Alíquota"));
  Anexar(*no, AddCampo(F::fcDecimal2, "#26", "DescontoIncondicionado", 1, 15, 0, v.DescontoIncondicionado,
                       "Desconto Incondicionado"));
  Anexar(*no, AddCampo(F::fcDecimal2, "#27", "DescontoCondicionado", 1, 15, 0, v.DescontoCondicionado,
                       "Desconto Condicionado"));
  return no;
}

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
