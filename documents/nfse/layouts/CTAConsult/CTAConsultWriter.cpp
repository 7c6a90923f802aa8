/*
 * Builds the content of the "nfse" record: the parties, the activity, the deduction type and the
 * detail of the note. GerarFilhos sets the order and decides whether the intermediary appears. The
 * parties share GerarDocumento and GerarEndereco, but the taker has its own method because it may
 * be unidentified. The items, totals and federal taxes are written from the tables of
 * CTAConsultCampos.h, with code added around them for list numbering and provider codes. The
 * methods read NFSe and keep no state between them, so only the order of the appends matters.
 */
#include "documents/nfse/layouts/CTAConsult/CTAConsultWriter.h"

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/layouts/CTAConsult/CTAConsultCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

using namespace ctaconsult;

namespace {

// The limit reported to AlertarOcorrencias for both lists. The loops do not stop at it: a
// hundredth item is still written.
constexpr int kMaximoLista = 99;

// The TOM code of an IBGE code ("" when the table has none).
std::string CodigoTOM(const std::string& CodigoIBGE) {
  // An empty or non-numeric code is looked up as 0 instead of raising a conversion error.
  return VozuNFSeXConversao::CodIBGEToCodTOM(vero::rtl::StrToIntDef(CodigoIBGE, 0));
}

}  // namespace

void TNFSeW_CTAConsult::GerarFilhos(TVozuXmlNode& ARaiz) {
  const TDadosPrestador& p = NFSe->Prestador;
  ARaiz.AppendChild(GerarParte("prestador", p.IdentificacaoPrestador.CNPJCPF,
                               p.IdentificacaoPrestador.InscricaoMunicipal, p.RazaoSocial, p.Endereco, p.Contato));
  ARaiz.AppendChild(GerarTomador());
  const TDadosIntermediario& i = NFSe->Intermediario;
  // The document decides whether there is an intermediary: a name or an address without one writes
  // no group.
  if (!i.IdentificacaoIntermediario.CNPJCPF.empty())
    ARaiz.AppendChild(GerarParte("intermediador", i.IdentificacaoIntermediario.CNPJCPF,
                                 i.IdentificacaoIntermediario.InscricaoMunicipal, i.RazaoSocial, i.Endereco,
                                 i.Contato));
  ARaiz.AppendChild(GerarAtividade());
  // Written for every RPS, with the type alone; the deducted amount goes in the totals of
  // GerarDetalhamento.
  auto deducoes = CreateElement("deducoes");
  deducoes->AppendChild(
      AddCampo(F::fcTexto, "#1", "tipo", 1, 1, 1, Provider.TipoDeducaoToStr(NFSe->Servico.Valores.TipoDeducao), ""));
  ARaiz.AppendChild(std::move(deducoes));
  ARaiz.AppendChild(GerarDetalhamento());
}

std::string TNFSeW_CTAConsult::Discriminacao() {
  const std::string marca = Opcoes().QuebraLinha;
  const std::string& texto = NFSe->Servico.Discriminacao;
  // Without a marker there is nothing to search for, and the text goes out as stored. Otherwise
  // each marker becomes the provider's own line break: with ";" as marker and "|" configured,
  // "a;b" becomes "a|b".
  if (marca.empty()) return texto;
  return vero::rtl::StringReplace(texto, marca, Provider.GetConfigGeral().QuebradeLinha, vero::rtl::rfReplaceAll);
}

void TNFSeW_CTAConsult::GerarDocumento(TVozuXmlNode& AGrupo, const std::string& CpfCnpj) {
  // The length is taken from the text as given, so the document must come without punctuation: a
  // CPF with dots and dash has 14 characters and would count as a CNPJ. An empty document counts
  // as a natural person; GerarTomador returns before reaching that case.
  const bool fisica = CpfCnpj.size() < 14;
  AGrupo.AppendChild(AddCampo(F::fcTexto, "#1", "tipoPessoa", 1, 1, 1, fisica ? "1" : "2", ""));
  if (fisica)
    AGrupo.AppendChild(AddCampo(F::fcTexto, "#1", "cpf", 11, 11, 1, CpfCnpj, ""));
  else
    AGrupo.AppendChild(AddCampo(F::fcTexto, "#1", "cnpj", 14, 14, 1, CpfCnpj, ""));
}

std::unique_ptr<TVozuXmlNode> TNFSeW_CTAConsult::GerarEndereco(const TEndereco& e) {
  auto no = CreateElement("endereco");
  // Street and number share one field of up to 60 characters: "Rua A" and "10" give "Rua A, 10".
  // The comma is written even when the number is empty.
  no->AppendChild(AddCampo(F::fcTexto, "#1", "logradouro", 1, 60, 1, e.Endereco + ", " + e.Numero, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "complemento", 1, 60, 1, e.Complemento, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "bairro", 1, 60, 1, e.Bairro, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "cep", 1, 8, 1, e.CEP, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "codigoMunipio", 1, 5, 1, CodigoTOM(e.CodigoMunicipio), ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "descricaoMunicipio", 1, 60, 1, e.xMunicipio, ""));
  // Both state rows carry the two-letter abbreviation; the description is not the state's full
  // name.
  no->AppendChild(AddCampo(F::fcTexto, "#1", "codigoEstado", 2, 2, 1, e.UF, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "descricaoEstado", 2, 2, 1, e.UF, ""));
  return no;
}

// Takes the values one by one because the provider and the intermediary are different types with
// no common record to pass.
std::unique_ptr<TVozuXmlNode> TNFSeW_CTAConsult::GerarParte(std::string_view Tag, const std::string& CpfCnpj,
                                                            const std::string& InscricaoMunicipal,
                                                            const std::string& RazaoSocial, const TEndereco& AEndereco,
                                                            const TContato& AContato) {
  auto no = CreateElement(Tag);
  GerarDocumento(*no, CpfCnpj);
  no->AppendChild(AddCampo(F::fcTexto, "#1", "inscricaoMunicipal", 1, 16, 1, InscricaoMunicipal, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "razaoSocial", 1, 60, 1, RazaoSocial, ""));
  no->AppendChild(GerarEndereco(AEndereco));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "email", 1, 100, 1, AContato.Email, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "telefoneDdd", 1, 2, 1, AContato.DDD, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "telefoneNumero", 1, 10, 1, AContato.Telefone, ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_CTAConsult::GerarTomador() {
  const TDadosTomador& t = NFSe->Tomador;
  const std::string& doc = t.IdentificacaoTomador.CNPJCPF;
  auto no = CreateElement("tomador");
  // Identified means having a document: "1" with one, "2" without.
  no->AppendChild(AddCampo(F::fcTexto, "#1", "tomadorIdentificado", 1, 1, 1, doc.empty() ? "2" : "1", ""));
  // An unidentified taker ends here, so a name, address or contact stored without a document is
  // not written.
  if (doc.empty()) return no;
  GerarDocumento(*no, doc);
  // The registration, contact and nickname rows pass 0 as their occurrence, where GerarParte
  // passes 1 for those it has in common.
  no->AppendChild(
      AddCampo(F::fcTexto, "#1", "inscricaoMunicipal", 1, 16, 0, t.IdentificacaoTomador.InscricaoMunicipal, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "razaoSocial", 1, 60, 1, t.RazaoSocial, ""));
  no->AppendChild(GerarEndereco(t.Endereco));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "email", 1, 100, 0, t.Contato.Email, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "telefoneDdd", 1, 2, 0, t.Contato.DDD, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "telefoneNumero", 1, 10, 0, t.Contato.Telefone, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "apelido", 1, 60, 0, t.NomeFantasia, ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_CTAConsult::GerarAtividade() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("atividadeExecutada");
  // The punctuation of the list item is dropped: "14.01" goes out as "1401", within the limit of 5
  // characters.
  no->AppendChild(AddCampo(F::fcTexto, "#1", "codigoServico", 1, 5, 1,
                           vero::foundation::OnlyNumber(s.ItemListaServico), ""));
  // The same text goes out again as descricaoNota in GerarDetalhamento, there with a limit of 256
  // characters instead of 100.
  no->AppendChild(AddCampo(F::fcTexto, "#1", "descricaoServico", 1, 100, 1, Discriminacao(), ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "codigoAtividade", 1, 20, 1, s.CodigoCnae, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "descricaoAtividade", 1, 100, 1, s.Descricao, ""));
  // The place where the service was performed, read from the service and not from a party's
  // address; its municipality goes through the same TOM conversion.
  auto local = CreateElement("localPrestacao");
  local->AppendChild(AddCampo(F::fcTexto, "#1", "codigoEstado", 2, 2, 1, s.UFPrestacao, ""));
  local->AppendChild(AddCampo(F::fcTexto, "#1", "descricaoEstado", 2, 2, 1, s.UFPrestacao, ""));
  local->AppendChild(AddCampo(F::fcTexto, "#1", "codigoMunipio", 1, 5, 1, CodigoTOM(s.CodigoMunicipio), ""));
  local->AppendChild(AddCampo(F::fcTexto, "#1", "descricaoMunicipio", 1, 60, 1, s.MunicipioPrestacaoServico, ""));
  no->AppendChild(std::move(local));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "tipoTributacao", 1, 1, 1, Provider.TributacaoToStr(s.Tributacao), ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "tipoRecolhimento", 1, 1, 1, NFSe->TipoRecolhimento, ""));
  no->AppendChild(AddCampo(F::fcDecimal4, "#1", "aliquota", 1, 7, 1, s.Valores.Aliquota, ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_CTAConsult::GerarDetalhamento() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("detalhamentoNota");
  no->AppendChild(AddCampo(F::fcTexto, "#1", "descricaoNota", 1, 256, 1, Discriminacao(), ""));
  auto itens = CreateElement("itensServico");
  for (int k = 0; k < s.ItemServico.Count(); ++k) {
    const TItemServicoCollectionItem& i = *s.ItemServico.Items(k);
    auto item = CreateElement("item");
    // The numbering starts at 1 while the collection is indexed from 0, so the first item is nItem
    // 1.
    item->SetAttribute("nItem", std::to_string(k + 1));
    // Kept out of the kItem table because its text depends on the provider; it has to come before
    // the table's rows.
    item->AppendChild(AddCampo(F::fcTexto, "#1", "tributavel", 1, 5, 1, Provider.SimNaoToStr(i.Tributavel), ""));
    GerarCampos(*this, *item, i, Tabela<TItemServicoCollectionItem>(kItem));
    itens->AppendChild(std::move(item));
  }
  AlertarOcorrencias("#", "item", "", s.ItemServico.Count(), kMaximoLista);
  no->AppendChild(std::move(itens));
  no->AppendChild(GerarGrupo(*this, "totais", s.Valores, Tabela<TValores>(kTotais)));
  // Without federal taxes the whole group is left out, whereas itensServico is written even when
  // it holds no item.
  if (s.Imposto.Count() > 0) {
    auto impostos = CreateElement("impostosFederais");
    for (int k = 0; k < s.Imposto.Count(); ++k) {
      auto imposto = GerarGrupo(*this, "imposto", *s.Imposto.Items(k), Tabela<TImpostoCollectionItem>(kImposto));
      imposto->SetAttribute("nItem", std::to_string(k + 1));
      impostos->AppendChild(std::move(imposto));
    }
    AlertarOcorrencias("#", "imposto", "", s.Imposto.Count(), kMaximoLista);
    no->AppendChild(std::move(impostos));
  }
  return no;
}

}  // namespace vero::documents::nfse
