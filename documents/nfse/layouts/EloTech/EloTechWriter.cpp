#include "documents/nfse/layouts/EloTech/EloTechWriter.h"

#include <string>

#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/EloTech/EloTechCampos.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;
namespace fnd = vero::foundation;
namespace cv = VozuNFSeXConversao;

constexpr int kMaximoItens = 10;

}  // namespace

void TNFSeW_Elotech203::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Elotech203::GerarInfDeclaracaoPrestacaoServico() {
  auto no = TNFSeW_ABRASFv2::GerarInfDeclaracaoPrestacaoServico();
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) no->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Elotech203::GerarServico() {
  auto no = TNFSeW_ABRASFv2::GerarServico();
  no->AppendChild(GerarXMLIBSCBSNFSe());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Elotech203::GerarValores() {
  const TValores& v = NFSe->Servico.Valores;
  auto no = CreateElement("Valores");
  auto valor = [&](const char* tag, const char* id, double x, int16_t ocorr, const char* descricao) {
    no->AppendChild(Campo(F::fcDecimal2, id, tag, 1, 15, ocorr, x, descricao));
  };
  auto retencao = [&](const char* aliquota, double a, const char* retido, TnfseSimNao r, const char* tagValor,
                      const char* idValor, double x) {
    no->AppendChild(Campo(FormatoAliquota, "#15", aliquota, 1, 15, 0, a, aliquota));
    no->AppendChild(Campo(F::fcTexto, "#15", retido, 1, 1, 0, Provider.SimNaoToStr(r), retido));
    valor(tagValor, idValor, x, 0, tagValor);
  };
  valor("ValorServicos", "#13", v.ValorServicos, 1, "Valor dos Serviços");
  valor("ValorDeducoes", "#14", v.ValorDeducoes, 0, "Valor das Deduções");
  retencao("AliquotaPis", v.AliquotaPis, "RetidoPis", v.RetidoPis, "ValorPis", "#15", v.ValorPis);
  retencao("AliquotaCofins", v.AliquotaCofins, "RetidoCofins", v.RetidoCofins, "ValorCofins", "#16", v.ValorCofins);
  retencao("AliquotaInss", v.AliquotaInss, "RetidoInss", v.RetidoInss, "ValorInss", "#17", v.ValorInss);
  retencao("AliquotaIr", v.AliquotaIr, "RetidoIr", v.RetidoIr, "ValorIr", "#18", v.ValorIr);
  retencao("AliquotaCsll", v.AliquotaCsll, "RetidoCsll", v.RetidoCsll, "ValorCsll", "#19", v.ValorCsll);
  retencao("AliquotaCpp", v.AliquotaCpp, "RetidoCpp", v.RetidoCpp, "ValorCpp", "#19", v.ValorCpp);
  valor("OutrasRetencoes", "#23", v.OutrasRetencoes, 0, "Outras Retenções");
  valor("ValTotTributos", "#23", v.ValorTotalTributos, 0, "Valor Total dos Tributos");
  valor("ValorIss", "#21", v.ValorIss, 0, "Valor do ISS");
  no->AppendChild(Campo(FormatoAliquota, "#25", "Aliquota", 1, 5, 0, NormatizarAliquota(v.Aliquota, DividirAliquota100),
                        "Aliquota"));
  valor("DescontoIncondicionado", "#27", v.DescontoIncondicionado, 0, "Desconto Incondicionado");
  valor("DescontoCondicionado", "#28", v.DescontoCondicionado, 0, "Desconto Condicionado");
  no->AppendChild(Campo(F::fcTexto, "#1", "CSTPisCofins", 2, 2, 0, cv::CSTToStr(v.tribFed.CST), "CST PIS/COFINS"));
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFSeW_Elotech203::GerarListaItensServico() {
  auto lista = CreateElement("ListaItensServico");
  std::vector<std::unique_ptr<TVozuXmlNode>> itens;
  GerarItemServico(itens);
  for (auto& i : itens) lista->AppendChild(std::move(i));
  std::vector<std::unique_ptr<TVozuXmlNode>> r;
  r.push_back(std::move(lista));
  return r;
}

void TNFSeW_Elotech203::GerarItemServico(std::vector<std::unique_ptr<TVozuXmlNode>>& AItens) {
  const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  for (int i = 0; i < itens.Count(); ++i) {
    const TItemServicoCollectionItem& it = *itens.Items(i);
    auto no = CreateElement("ItemServico");
    no->AppendChild(Campo(F::fcTexto, "#", "ItemListaServico", 1, 6, 1,
                          FormatarItemServico(it.ItemListaServico, FormatoItemListaServico),
                          "Código do Item da Lista de Serviço"));
    no->AppendChild(Campo(F::fcTexto, "#", "CodigoCnae", 1, 7, 0, it.CodigoCnae, "Código CNAE"));
    no->AppendChild(Campo(F::fcTexto, "#", "Descricao", 1, 4000, 0, it.Descricao, "Descrição"));
    no->AppendChild(Campo(F::fcTexto, "#", "Tributavel", 1, 1, 0, Provider.SimNaoToStr(it.Tributavel), "Tributável"));
    no->AppendChild(Campo(F::fcDecimal5, "#", "Quantidade", 1, 17, 1, it.Quantidade, "Quantidade"));
    no->AppendChild(Campo(F::fcDecimal5, "#", "ValorUnitario", 1, 17, 1, it.ValorUnitario, "Valor Unitário"));
    no->AppendChild(Campo(F::fcDecimal2, "#", "ValorDesconto", 1, 17, 1, it.DescontoIncondicionado, "Valor Desconto"));
    no->AppendChild(Campo(F::fcDecimal2, "#", "ValorLiquido", 1, 17, 1, it.ValorTotal, "Valor Líquido"));
    const TDadosDeducao& d = it.DadosDeducao;
    if (d.TipoDeducao != TTipoDeducao::tdNenhum) {
      auto ded = CreateElement("DadosDeducao");
      ded->AppendChild(
          Campo(F::fcTexto, "#", "TipoDeducao", 1, 1, 1, Provider.TipoDeducaoToStr(d.TipoDeducao), "Tipo Dedução"));
      const std::string doc = fnd::OnlyNumber(d.CpfCnpj);
      if (doc.size() > 11)
        ded->AppendChild(Campo(F::fcTexto, "#", "Cnpj", 14, 14, 1, doc, dsc_cnpj));
      else
        ded->AppendChild(Campo(F::fcTexto, "#", "Cpf", 11, 11, 1, doc, dsc_cpf));
      ded->AppendChild(Campo(F::fcTexto, "#", "NumeroNotaFiscalReferencia", 1, 15, 0, d.NumeroNotaFiscalReferencia,
                             "Número da Nota Fiscal de Referência"));
      ded->AppendChild(Campo(F::fcDecimal2, "#", "ValorTotalNotaFiscal", 1, 15, 1, d.ValorTotalNotaFiscal,
                             "Valor Total da Nota Fiscal"));
      ded->AppendChild(Campo(F::fcDecimal2, "#", "PercentualADeduzir", 1, 15, 0, d.PercentualADeduzir,
                             "Percentual a Deduzir"));
      ded->AppendChild(Campo(F::fcDecimal2, "#", "ValorADeduzir", 1, 15, 0, d.ValorADeduzir, "Valor a Deduzir"));
      no->AppendChild(std::move(ded));
    }
    AItens.push_back(std::move(no));
  }
  AlertarOcorrencias("#54", "ItemServico", "", itens.Count(), kMaximoItens);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Elotech203::GerarXMLDestinatario(const TDadosdaPessoa& dest) {
  auto no = CreateElement("dest");
  if (!dest.CNPJCPF.empty()) no->AppendChild(GerarCPFCNPJ(dest.CNPJCPF));
  if (!dest.NIF.empty())
    no->AppendChild(Campo(F::fcTexto, "#1", "NIF", 1, 40, 1, dest.NIF, "NIF"));
  else
    no->AppendChild(Campo(F::fcTexto, "#1", "cNaoNif", 1, 1, 1, cv::NaoNIFToStr(dest.cNaoNIF), "Não NIF"));
  no->AppendChild(Campo(F::fcTexto, "#1", "XNome", 1, 300, 1, dest.RazaoSocial, "Nome"));
  no->AppendChild(Campo(F::fcTexto, "#1", "fone", 6, 20, 0, dest.Telefone, "Telefone"));
  no->AppendChild(Campo(F::fcTexto, "#1", "email", 1, 80, 0, dest.Email, "E-mail"));
  no->AppendChild(Campo(F::fcTexto, "#1", "end", 1, 125, 0, dest.Endereco.Logradouro, "Endereço"));
  return no;
}

void TNFSeW_Elotech203::GerarINIItensServico(vero::rtl::TCustomIniFile& AINIRec) {
  const TContextoIni contexto{&Provider};
  const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  for (int i = 0; i < itens.Count(); ++i) {
    const TItemServicoCollectionItem& it = *itens.Items(i);
    GravarCamposIniNFSe<TItemServicoCollectionItem>(AINIRec, NomeSecaoNumerada("Itens", i + 1, 3),
                                                    GrupoIni(it, contexto), elotech::kItens);
    GerarINIDadosDeducao(AINIRec, it, i);
  }
}

void TNFSeW_Elotech203::GerarINIDadosDeducao(vero::rtl::TCustomIniFile& AINIRec,
                                             const TItemServicoCollectionItem& AItem, int AIndice) {
  const TContextoIni contexto{&Provider};
  GravarCamposIniNFSe<TDadosDeducao>(AINIRec, NomeSecaoNumerada("DadosDeducao", AIndice + 1, 3),
                                     GrupoIni(AItem.DadosDeducao, contexto), elotech::kDadosDeducao);
}

void TNFSeW_Elotech203::PrepararIni(TNFSeIniWriter& AEscritor) {
  AEscritor.SecoesDoLayout = [this](vero::rtl::TCustomIniFile& ini) { GerarINIItensServico(ini); };
}

}  // namespace vero::documents::nfse
