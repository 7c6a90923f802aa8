/*
 * Builds the EloTech RPS by extending what the ABRASF writer produces: it replaces the values
 * table and the item list, and appends the IBS/CBS groups to the nodes the inherited methods
 * return. GerarListaItensServico wraps the elements that GerarItemServico makes from the note's
 * items. The same items also go to the INI form, through a callback that PrepararIni registers and
 * that uses the field tables shared with the reader. XML tags and INI keys differ for some values,
 * so a change to an item field has to be made in both paths.
 */
#include "documents/nfse/layouts/EloTech/EloTechWriter.h"

#include <string>

#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"
#include "documents/nfse/layouts/EloTech/EloTechCampos.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;
namespace fnd = vero::foundation;
namespace cv = VozuNFSeXConversao;

// A limit for the alert alone: GerarItemServico does not cut the list at this number.
constexpr int kMaximoItens = 10;


namespace v2 = abrasfv2;
using v2::Opcional;

// A withholding's rate, flag and amount, all when filled, under "#15" and
// described by their names.
constexpr TLinhaV2 TaxaRetencao(TLinhaV2 l) { return Opcional(v2::ComTamanho(v2::ComID(l, "#15"), 1, 15)); }
constexpr TLinhaV2 Retencao(TLinhaV2 l) { return Opcional(v2::ComID(l, "#15")); }
constexpr TLinhaV2 ValorRetencao(TLinhaV2 l) { return Opcional(v2::ComDescricao(l, l.Campo.Tag)); }

// Each tax takes three rows in a row: rate, withheld flag, amount. The rows start from the shared
// ABRASF ones and change only what differs here, so an edit to a shared row reaches this table
// too. CSTPisCofins has no shared row and reads through a lambda, because its value sits in the
// nested tribFed and must be turned into text.
constexpr TLinhaV2 kValoresEloTech[] = {
    v2::kValorServicos,
    Opcional(v2::kValorDeducoes),
    TaxaRetencao(v2::kAliquotaPis),    Retencao(v2::kRetidoPis),    ValorRetencao(v2::kValorPis),
    TaxaRetencao(v2::kAliquotaCofins), Retencao(v2::kRetidoCofins), ValorRetencao(v2::kValorCofins),
    TaxaRetencao(v2::kAliquotaInss),   Retencao(v2::kRetidoInss),   ValorRetencao(v2::kValorInss),
    TaxaRetencao(v2::kAliquotaIr),     Retencao(v2::kRetidoIr),     ValorRetencao(v2::kValorIr),
    TaxaRetencao(v2::kAliquotaCsll),   Retencao(v2::kRetidoCsll),   ValorRetencao(v2::kValorCsll),
    TaxaRetencao(v2::kAliquotaCpp),    Retencao(v2::kRetidoCpp),    ValorRetencao(v2::kValorCpp),
    Opcional(v2::ComID(v2::kOutrasRetencoes, "#23")),
    Opcional(v2::ComID(v2::kValTotTributos, "#23")),
    Opcional(v2::kValorIss),
    Opcional(v2::ComTamanho(v2::kAliquota, 1, 5)),
    Opcional(v2::kDescontoIncondicionado),
    Opcional(v2::kDescontoCondicionado),
    v2::Linha({"CSTPisCofins", "#1", F::fcTexto, 2, 2, 0, {},
               {[](const TNFSeW_ABRASFv2& w) { return TVariant(cv::CSTToStr(v2::Valores(w).tribFed.CST)); }},
               "CST PIS/COFINS"}),
};

}  // namespace

// The adjustments are looked up by class name and applied after the inherited settings, so that
// they have the last word. Changing the text ClassName returns would change which adjustments are
// found.
void TNFSeW_Elotech203::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Elotech203::GerarInfDeclaracaoPrestacaoServico() {
  auto no = TNFSeW_ABRASFv2::GerarInfDeclaracaoPrestacaoServico();
  // The group goes after everything the inherited method wrote, and is left out when the note has
  // no IBS/CBS data.
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) no->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Elotech203::GerarServico() {
  auto no = TNFSeW_ABRASFv2::GerarServico();
  // This call has no condition of its own, unlike the declaration's group above; appending last
  // keeps these values at the end of Servico.
  no->AppendChild(GerarXMLIBSCBSNFSe());
  return no;
}

TTabelaV2 TNFSeW_Elotech203::LinhasValores() const { return kValoresEloTech; }

// The result is a vector to fit the inherited signature, but it holds exactly one node, the list
// that wraps all the items. With no items that node is still returned, without children.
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
    // The code is written in the format set in FormatoItemListaServico, not as stored; the reader
    // normalises it again on the way back.
    no->AppendChild(Campo(F::fcTexto, "#", "ItemListaServico", 1, 6, 1,
                          FormatarItemServico(it.ItemListaServico, FormatoItemListaServico),
                          "Código do Item da Lista de Serviço"));
    no->AppendChild(Campo(F::fcTexto, "#", "CodigoCnae", 1, 7, 0, it.CodigoCnae, "Código CNAE"));
    no->AppendChild(Campo(F::fcTexto, "#", "Descricao", 1, 4000, 0, it.Descricao, "Descrição"));
    no->AppendChild(Campo(F::fcTexto, "#", "Tributavel", 1, 1, 0, Provider.SimNaoToStr(it.Tributavel), "Tributável"));
    no->AppendChild(Campo(F::fcDecimal5, "#", "Quantidade", 1, 17, 1, it.Quantidade, "Quantidade"));
    no->AppendChild(Campo(F::fcDecimal5, "#", "ValorUnitario", 1, 17, 1, it.ValorUnitario, "Valor Unitário"));
    // DescontoIncondicionado and ValorTotal travel under other names in the XML, ValorDesconto and
    // ValorLiquido. LerItensServico expects the same pair, so both sides must change together.
    no->AppendChild(Campo(F::fcDecimal2, "#", "ValorDesconto", 1, 17, 1, it.DescontoIncondicionado, "Valor Desconto"));
    no->AppendChild(Campo(F::fcDecimal2, "#", "ValorLiquido", 1, 17, 1, it.ValorTotal, "Valor Líquido"));
    const TDadosDeducao& d = it.DadosDeducao;
    // The deduction type decides whether the group exists: with tdNenhum none of the other
    // deduction fields reach the XML, even if filled.
    if (d.TipoDeducao != TTipoDeducao::tdNenhum) {
      auto ded = CreateElement("DadosDeducao");
      ded->AppendChild(
          Campo(F::fcTexto, "#", "TipoDeducao", 1, 1, 1, Provider.TipoDeducaoToStr(d.TipoDeducao), "Tipo Dedução"));
      const std::string doc = fnd::OnlyNumber(d.CpfCnpj);
      // Only digits are counted, so punctuation does not matter: 14 digits go to Cnpj, while 11
      // are not more than 11 and go to Cpf. An empty document also takes the Cpf branch.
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
  // The check comes after the loop and only reports: with 11 items all 11 are already in AItens
  // when the count is compared with 10.
  AlertarOcorrencias("#54", "ItemServico", "", itens.Count(), kMaximoItens);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Elotech203::GerarXMLDestinatario(const TDadosdaPessoa& dest) {
  auto no = CreateElement("dest");
  if (!dest.CNPJCPF.empty()) no->AppendChild(GerarCPFCNPJ(dest.CNPJCPF));
  // Exactly one of NIF and cNaoNif is written, the second giving the reason for having no NIF. The
  // choice looks at NIF alone, so a recipient with a CNPJ or CPF and no NIF still gets cNaoNif.
  if (!dest.NIF.empty())
    no->AppendChild(Campo(F::fcTexto, "#1", "NIF", 1, 40, 1, dest.NIF, "NIF"));
  else
    no->AppendChild(Campo(F::fcTexto, "#1", "cNaoNif", 1, 1, 1, cv::NaoNIFToStr(dest.cNaoNIF), "Não NIF"));
  no->AppendChild(Campo(F::fcTexto, "#1", "XNome", 1, 300, 1, dest.RazaoSocial, "Nome"));
  no->AppendChild(Campo(F::fcTexto, "#1", "fone", 6, 20, 0, dest.Telefone, "Telefone"));
  no->AppendChild(Campo(F::fcTexto, "#1", "email", 1, 80, 0, dest.Email, "E-mail"));
  // The address is a single text here, taken from Logradouro alone; the other address fields are
  // not sent.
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
    // The index is passed counting from 0, because GerarINIDadosDeducao adds the 1 itself: item 0
    // gives Itens001 and DadosDeducao001. Passing i + 1 would pair each deduction with the wrong
    // item.
    GerarINIDadosDeducao(AINIRec, it, i);
  }
}

// AIndice counts from 0, whereas the reader's LerINIDadosDeducao takes the section number,
// counting from 1. There is no test of TipoDeducao as in the XML, so this runs for items without a
// deduction as well.
void TNFSeW_Elotech203::GerarINIDadosDeducao(vero::rtl::TCustomIniFile& AINIRec,
                                             const TItemServicoCollectionItem& AItem, int AIndice) {
  const TContextoIni contexto{&Provider};
  GravarCamposIniNFSe<TDadosDeducao>(AINIRec, NomeSecaoNumerada("DadosDeducao", AIndice + 1, 3),
                                     GrupoIni(AItem.DadosDeducao, contexto), elotech::kDadosDeducao);
}

void TNFSeW_Elotech203::PrepararIni(TNFSeIniWriter& AEscritor) {
  // Nothing is written yet: the items are read from the note when AEscritor calls this. The lambda
  // keeps a pointer to this writer, which must therefore still exist at that moment.
  AEscritor.SecoesDoLayout = [this](vero::rtl::TCustomIniFile& ini) { GerarINIItensServico(ini); };
}

}  // namespace vero::documents::nfse
