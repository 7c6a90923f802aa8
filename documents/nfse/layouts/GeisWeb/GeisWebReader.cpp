#include "documents/nfse/layouts/GeisWeb/GeisWebReader.h"

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

using F = TFormatoCampo;

namespace {

std::string Texto(const TVozuXmlNode* APai, std::string_view ANome) {
  return vero::rtl::Trim(LerTextoFilho(APai, ANome));
}
double Decimal(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(FilhoLocal(APai, ANome), F::fcDecimal2).AsDouble();
}
vero::rtl::TDateTime Data(const TVozuXmlNode* APai, std::string_view ANome) {
  const std::string t = Texto(APai, ANome);
  return t.empty() ? 0 : vero::foundation::TextoParaDataFormato(t, "DD/MM/YYYY");
}

TTipoLancamento Lancamento(const std::string& c) {
  if (c == "T") return TTipoLancamento::tlDevidoNoMunicTomador;
  if (c == "P") return TTipoLancamento::tlSimplesNacional;
  if (c == "R") return TTipoLancamento::tlIsentoImune;
  if (c == "C") return TTipoLancamento::tlCancelado;
  return TTipoLancamento::tlDevidoNoMunicPrestador;
}

}  // namespace

bool TNFSeR_GeisWeb::LerXmlNfse(const TVozuXmlNode& r) {
  TNFSe& n = *NFSe;
  if (const TVozuXmlNode* id = FilhoLocal(&r, "IdentificacaoNfse")) {
    n.Numero = Texto(id, "Numero");
    if (n.Numero.empty()) n.Numero = Texto(id, "NumeroNfse");
    n.CodigoVerificacao = Texto(id, "CodigoVerificacao");
    n.IdentificacaoRps.Numero = Texto(id, "NumeroRps");
  }
  if (const TVozuXmlNode* id = FilhoLocal(&r, "IdentificacaoRps")) n.IdentificacaoRps.Numero = Texto(id, "NumeroRps");
  n.DataEmissao = Data(&r, "DataEmissao");
  n.dhRecebimento = Data(&r, "DataLancamento");
  n.Competencia = Data(&r, "Competencia");
  bool ok = false;
  n.RegimeEspecialTributacao = Provider.StrToRegimeEspecialTributacao(ok, Texto(&r, "Regime"));
  LerGrupos(r);
  LerNacionais(r);
  n.Link = vero::rtl::StringReplace(Texto(&r, "LinkConsulta"), "&amp;", "&", vero::rtl::rfReplaceAll);
  return true;
}

bool TNFSeR_GeisWeb::LerXmlRps(const TVozuXmlNode& r) {
  TNFSe& n = *NFSe;
  n.DataEmissao = Data(&r, "DataEmissao");
  if (const TVozuXmlNode* id = FilhoLocal(&r, "IdentificacaoRps")) n.IdentificacaoRps.Numero = Texto(id, "NumeroRps");
  LerGrupos(r);
  LerNacionais(r);
  return true;
}

void TNFSeR_GeisWeb::LerNacionais(const TVozuXmlNode& r) {
  NFSe->Servico.CodigoNCM = Texto(&r, "NCM");
  NFSe->Servico.CodigoNBS = Texto(&r, "NBS");
  LerXMLIBSCBS(&r, NFSe->IBSCBS);
}

void TNFSeR_GeisWeb::LerXMLIBSCBS(const TVozuXmlNode* ANode, TIBSCBSDPS& IBSCBS) {
  const TVozuXmlNode* grupo = FilhoLocal(ANode, "IBSCBS");
  if (grupo == nullptr) return;
  // Only the values group; the totals written beside the codes are not read back.
  if (const TVozuXmlNode* valores = FilhoLocal(grupo, "valores")) LerXMLValores(valores, IBSCBS.valores);
}

void TNFSeR_GeisWeb::LerServico(const TVozuXmlNode& s) {
  TNFSe& n = *NFSe;
  TDadosServico& sv = n.Servico;
  TValores& v = sv.Valores;
  if (const TVozuXmlNode* val = FilhoLocal(&s, "Valores")) {
    v.ValorServicos = Decimal(val, "ValorServicos");
    v.BaseCalculo = Decimal(val, "BaseCalculo");
    v.Aliquota = Decimal(val, "Aliquota");
    v.ValorIss = Decimal(val, "IssDevido");
    v.ValorIssRetido = Decimal(val, "IssRetido");
    v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  }
  sv.ItemListaServico = Texto(&s, "CodigoServico");
  sv.xItemListaServico = ObterDescricaoServico(sv.ItemListaServico);
  sv.Discriminacao = ComQuebrasRestauradas(Texto(&s, "Discriminacao"));
  sv.CodigoMunicipio = Texto(&s, "MunicipioPrestacaoServico");
  sv.CodigoTributacaoMunicipio = sv.ItemListaServico;
  sv.xCodigoTributacaoMunicipio = sv.xItemListaServico;
  sv.TipoLancamento = Lancamento(Texto(&s, "TipoLancamento"));
  n.SituacaoNfse = sv.TipoLancamento == TTipoLancamento::tlCancelado ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
}

void TNFSeR_GeisWeb::LerGrupos(const TVozuXmlNode& r) {
  TNFSe& n = *NFSe;
  const TVozuXmlNode* s = FilhoLocal(&r, "Servico");
  if (s != nullptr) LerServico(*s);
  if (const TVozuXmlNode* p = FilhoLocal(&r, "PrestadorServico")) {
    const TVozuXmlNode* id = FilhoLocal(p, "IdentificacaoPrestador");
    n.Prestador.IdentificacaoPrestador.CNPJCPF = Texto(id, "CnpjCpf");
    n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = Texto(id, "InscricaoMunicipal");
    n.Prestador.RazaoSocial = Texto(p, "RazaoSocial");
    if (const TVozuXmlNode* e = FilhoLocal(p, "Endereco")) {
      TEndereco& end = n.Prestador.Endereco;
      end.Endereco = Texto(e, "Rua");
      end.Numero = Texto(e, "Numero");
      end.Bairro = Texto(e, "Bairro");
      end.xMunicipio = Texto(e, "Cidade");
      end.UF = Texto(e, "Estado");
      end.CEP = Texto(e, "Cep");
    }
    if (const TVozuXmlNode* c = FilhoLocal(p, "Contato")) {
      n.Prestador.Contato.Telefone = Texto(c, "Telefone");
      n.Prestador.Contato.Email = Texto(c, "Email");
    }
  }
  if (const TVozuXmlNode* t = FilhoLocal(&r, "TomadorServico")) {
    n.Tomador.IdentificacaoTomador.CNPJCPF = Texto(FilhoLocal(t, "IdentificacaoTomador"), "CnpjCpf");
    n.Tomador.RazaoSocial = Texto(t, "RazaoSocial");
    if (const TVozuXmlNode* e = FilhoLocal(t, "Endereco")) {
      TEndereco& end = n.Tomador.Endereco;
      end.Endereco = Texto(e, "Rua");
      end.Numero = Texto(e, "Numero");
      end.Bairro = Texto(e, "Bairro");
      end.xMunicipio = vero::foundation::OnlyNumber(Texto(e, "Cidade"));
      end.UF = Texto(e, "Estado");
      end.CEP = Texto(e, "Cep");
    }
  }
  if (const TVozuXmlNode* o = FilhoLocal(&r, "OrgaoGerador")) {
    n.OrgaoGerador.CodigoMunicipio = Texto(o, "CodigoMunicipio");
    n.OrgaoGerador.UF = Texto(o, "Uf");
  }
  if (const TVozuXmlNode* o = FilhoLocal(&r, "OutrosImpostos")) {
    TValores& v = n.Servico.Valores;
    v.ValorPis = Decimal(o, "Pis");
    v.ValorCofins = Decimal(o, "Cofins");
    v.ValorCsll = Decimal(o, "Csll");
    v.ValorIr = Decimal(o, "Irrf");
    v.ValorInss = Decimal(o, "Inss");
    v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  }
  // After the other taxes, so the note's own INSS counts, never the one a
  // note read before into the same object left behind.
  if (s != nullptr && FilhoLocal(s, "Valores") != nullptr) {
    TValores& v = n.Servico.Valores;
    v.ValorLiquidoNfse = v.ValorServicos - v.ValorInss - v.ValorIssRetido;
  }
}

}  // namespace vero::documents::nfse
