#include "documents/nfse/layouts/fintelISS/fintelISSWriter.h"

#include "documents/nfse/VozuNFSeXIni.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/fintelISS/fintelISSCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {
using F = TFormatoCampo;
namespace fnd = vero::foundation;
}  // namespace

void TNFSeW_fintelISS200::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

std::unique_ptr<TVozuXmlNode> TNFSeW_fintelISS200::GerarInfDeclaracaoPrestacaoServico() {
  auto no = TNFSeW_ABRASFv2::GerarInfDeclaracaoPrestacaoServico();
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) no->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return no;
}

void TNFSeW_fintelISS202::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
  // A city without its namespace has RPS without one.
  if (Provider.GetConfigMsgDados().XmlRps.NameSpace.empty()) GerarNSRps = false;
}

void TNFSeW_fintelISS202::DefinirIDRps() {
  NFSe->InfID.ID = "rps" + NFSe->IdentificacaoRps.Numero + NFSe->IdentificacaoRps.Serie;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_fintelISS202::GerarServico() { return nullptr; }

std::unique_ptr<TVozuXmlNode> TNFSeW_fintelISS202::GerarListaServicos() {
  const TDadosServico& s = NFSe->Servico;
  auto lista = CreateElement("ListaServicos");
  const std::string iss = Provider.IssRetidoToStr(s.Valores.IssRetido);
  const int32_t exigibilidade =
      static_cast<int32_t>(vero::rtl::StrToInt64Def(Provider.ExigibilidadeISSToStr(s.ExigibilidadeISS), 0));
  for (int i = 0; i < s.ItemServico.Count(); ++i) {
    const TItemServicoCollectionItem& item = *s.ItemServico.Items(i);
    auto no = CreateElement("Servico");
    no->AppendChild(GerarValoresServico(i));
    no->AppendChild(Campo(F::fcTexto, "#20", "IssRetido", 1, 1, OcorrIssRetido, iss, "Indicador de ISS Retido"));
    no->AppendChild(Campo(F::fcTexto, "#29", "ItemListaServico", 1, 5, OcorrenciasItemListaServico,
                          s.ItemListaServico, "Código do Item da Lista de Serviço"));
    no->AppendChild(
        Campo(F::fcTexto, "#30", "CodigoCnae", 1, 7, OcorrCodigoCnae, fnd::OnlyNumber(s.CodigoCnae), "Código CNAE"));
    no->AppendChild(Campo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, OcorrCodigoTributacaoMunicipio,
                          s.CodigoTributacaoMunicipio, "Código de Tributação"));
    no->AppendChild(Campo(F::fcTexto, "#32", "Discriminacao", 1, 2000, OcorrDiscriminacao,
                          TextoComQuebras(item.Descricao), "Discriminação do Serviço"));
    no->AppendChild(
        Campo(F::fcTexto, "#33", "CodigoMunicipio", 1, 7, 1, fnd::OnlyNumber(s.CodigoMunicipio), "Código do Municipio"));
    no->AppendChild(
        Campo(F::fcInteiro, "#34", "CodigoPais", 4, 4, OcorrCodigoPaisServico, s.CodigoPais, "Código do País"));
    no->AppendChild(Campo(F::fcInteiro, "#35", "ExigibilidadeISS", static_cast<int16_t>(TamMinExigibilidadeISS),
                          static_cast<int16_t>(TamMaxExigibilidadeISS), OcorrExigibilidadeISS, exigibilidade,
                          "Exigibilidade ISS"));
    no->AppendChild(Campo(F::fcInteiro, "#36", "MunicipioIncidencia", 7, 7, OcorrMunicipioIncidencia,
                          s.MunicipioIncidencia, "Código do Município de Incidência"));
    no->AppendChild(
        Campo(F::fcTexto, "#37", "NumeroProcesso", 1, 30, OcorrNumeroProcesso, s.NumeroProcesso, "Número do Processo"));
    lista->AppendChild(std::move(no));
  }
  return lista;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_fintelISS202::GerarValoresServico(int AIndice) {
  const TItemServicoCollectionItem& item = *NFSe->Servico.ItemServico.Items(AIndice);
  auto no = CreateElement("Valores");
  no->AppendChild(Campo(F::fcDecimal2, "#13", "ValorServicos", 1, 15, 1, item.ValorTotal, "Valor dos Serviços"));
  no->AppendChild(Campo(F::fcDecimal2, "#14", "ValorDeducoes", 1, 15, 1, item.ValorDeducoes, "Valor das Deduções"));
  no->AppendChild(Campo(F::fcDecimal2, "#21", "ValorIss", 1, 15, 1, item.ValorISS, "Valor do ISS"));
  no->AppendChild(Campo(FormatoAliquota, "#25", "Aliquota", 1, 5, 1, item.Aliquota, "Aliquota"));
  no->AppendChild(Campo(F::fcDecimal2, "#13", "BaseCalculo", 1, 15, 1, item.BaseCalculo, "Base de Cálculo"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_fintelISS202::GerarValoresServicoNfse() {
  const TValores& v = NFSe->Servico.Valores;
  auto no = CreateElement("ValoresServico");
  no->AppendChild(Campo(F::fcDecimal2, "#15", "ValorPis", 1, 15, OcorrValorPis, v.ValorPis, "Valor do PIS"));
  no->AppendChild(Campo(F::fcDecimal2, "#16", "ValorCofins", 1, 15, OcorrValorCofins, v.ValorCofins, "Valor do COFINS"));
  no->AppendChild(Campo(F::fcDecimal2, "#17", "ValorInss", 1, 15, OcorrValorInss, v.ValorInss, "Valor do INSS"));
  no->AppendChild(Campo(F::fcDecimal2, "#18", "ValorIr", 1, 15, OcorrValorIr, v.ValorIr, "Valor do IR"));
  no->AppendChild(Campo(F::fcDecimal2, "#19", "ValorCsll", 1, 15, OcorrValorCsll, v.ValorCsll, "Valor do CSLL"));
  no->AppendChild(Campo(F::fcDecimal2, "#21", "ValorIss", 1, 15, OcorrValorIss, v.ValorIss, "Valor do ISS"));
  no->AppendChild(
      Campo(F::fcDecimal2, "#13", "ValorLiquidoNfse", 1, 15, 1, v.ValorLiquidoNfse, "Valor Líquido da NFS-e"));
  no->AppendChild(Campo(F::fcDecimal2, "#13", "ValorServicos", 1, 15, 1, v.ValorServicos, "Valor dos Serviços"));
  return no;
}

void TNFSeW_fintelISS202::GerarINIItensValores(vero::rtl::TCustomIniFile& AINIRec) {
  const TContextoIni contexto{&Provider};
  const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  for (int i = 0; i < itens.Count(); ++i)
    GravarCamposIniNFSe<TItemServicoCollectionItem>(AINIRec, NomeSecaoNumerada("Itens", i + 1, 3),
                                                    GrupoIni(*itens.Items(i), contexto), fintel::kItensValores);
}

}  // namespace vero::documents::nfse
