#include "documents/nfse/layouts/WebFisco/WebFiscoReader.h"

#include "documents/nfse/layouts/WebFisco/WebFiscoCampos.h"

namespace vero::documents::nfse {

namespace {

std::string Texto(const TVozuXmlNode& ARaiz, std::string_view ANome) {
  return LerConteudoTag(FilhoLocal(&ARaiz, ANome), TFormatoCampo::fcTexto).AsString();
}
double Decimal(const TVozuXmlNode& ARaiz, std::string_view ANome) {
  return LerConteudoTag(FilhoLocal(&ARaiz, ANome), TFormatoCampo::fcDecimal2).AsDouble();
}

}  // namespace

bool TNFSeR_WebFisco::EhNFSe(const std::string& Texto) {
  // Our own request always holds "Nfe" in its root's name and is an RPS.
  if (const TVozuXmlNode* raiz = Document().Root(); raiz != nullptr && raiz->LocalName() == "EnvNfe") return false;
  return Texto.find("Nfe") != std::string::npos;
}

bool TNFSeR_WebFisco::LerXmlNfse(const TVozuXmlNode& r) {
  TNFSe& n = *NFSe;
  TValores& v = n.Servico.Valores;
  n.Numero = Texto(r, "nfenumero");
  const std::string data = vero::rtl::StringReplace(Texto(r, "nfedata"), "-", "/", vero::rtl::rfReplaceAll);
  n.DataEmissao = vero::foundation::TextoParaDataFormato(data + "T" + Texto(r, "nfehora"), "YYYY/MM/DD");
  for (Tabela<TNFSe> parte : webfisco::kNotaLidaPartes) LerCampos(n, &r, parte, TBuscaCampo::NomeLocal);
  // Numbered instalments up to the first without a number.
  for (int k = 1;; ++k) {
    const std::string sk = std::to_string(k);
    const std::string numero = Texto(r, "nfenumfatura" + sk);
    if (numero.empty()) break;
    TParcelasCollectionItem* p = n.CondicaoPagamento.Parcelas.New();
    p->Parcela = numero;
    const std::string d = Texto(r, "nfedatfatura" + sk);
    p->DataVencimento = d.empty() ? 0 : vero::foundation::TextoParaDataFormato(d, "YYYY/MM/DD");
    p->Valor = Decimal(r, "nfevalfatura" + sk);
  }
  v.ValorServicos = Decimal(r, "nfevalor");
  if (v.ValorServicos == 0) v.ValorServicos = Decimal(r, "nfevaltributavel");
  v.ValorLiquidoNfse = v.ValorServicos;
  LerCampos(n, &r, webfisco::kValoresNotaLida, TBuscaCampo::NomeLocal);
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  const std::string descricao = Texto(r, "nfedescricaoservicos");
  if (!descricao.empty()) n.Servico.ItemServico.New()->Descricao = ComQuebrasRestauradas(descricao);
  return true;
}

bool TNFSeR_WebFisco::LerXmlRps(const TVozuXmlNode& r) {
  TNFSe& n = *NFSe;
  TDadosServico& s = n.Servico;
  for (Tabela<TNFSe> parte : webfisco::kRpsLidoPartes) LerCampos(n, &r, parte, TBuscaCampo::NomeLocal);
  s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
  s.Valores.totalAproxTrib = Decimal(r, "impmunicipal") + Decimal(r, "impestadual") + Decimal(r, "impfederal");
  // The first form's items up to the first without a code; the
  // description is the first's.
  for (int k = 1;; ++k) {
    const std::string sk = std::to_string(k);
    const std::string item = Texto(r, "item" + sk);
    if (item.empty()) break;
    TItemServicoCollectionItem* i = s.ItemServico.New();
    i->ItemListaServico = item;
    i->Aliquota = Decimal(r, "aliq" + sk);
    i->ValorUnitario = Decimal(r, "val" + sk);
    if (k == 1) i->Descricao = ComQuebrasRestauradas(Texto(r, "txt"));
  }
  return true;
}

}  // namespace vero::documents::nfse
