#include "documents/nfse/layouts/WebFisco/WebFiscoReader.h"

#include "documents/nfse/VozuNFSeXConversao.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace conv = VozuNFSeXConversao;
using F = TFormatoCampo;

namespace {

std::string Texto(const TVozuXmlNode& ARaiz, std::string_view ANome) {
  return vero::rtl::Trim(LerTextoFilho(&ARaiz, ANome));
}
double Decimal(const TVozuXmlNode& ARaiz, std::string_view ANome) {
  return LerConteudoTag(FilhoLocal(&ARaiz, ANome), F::fcDecimal2).AsDouble();
}
int Inteiro(const TVozuXmlNode& ARaiz, std::string_view ANome) {
  return vero::rtl::StrToIntDef(vero::foundation::OnlyNumber(Texto(ARaiz, ANome)), 0);
}
vero::rtl::TDateTime DataBr(const TVozuXmlNode& ARaiz, std::string_view ANome) {
  const std::string t = Texto(ARaiz, ANome);
  return t.empty() ? 0 : vero::foundation::TextoParaDataFormato(t, "DD/MM/YYYY");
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
  std::string data = vero::rtl::StringReplace(Texto(r, "nfedata"), "-", "/", vero::rtl::rfReplaceAll);
  n.DataEmissao = vero::foundation::TextoParaDataFormato(data + "T" + Texto(r, "nfehora"), "YYYY/MM/DD");
  n.CodigoVerificacao = Texto(r, "nfeautenticacao");
  n.SituacaoNfse =
      vero::rtl::UpperCase(Texto(r, "nfestatus")) == "SIM" ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
  n.InfID.ID = Texto(r, "nfecontrole");
  n.Prestador.IdentificacaoPrestador.CNPJCPF = Texto(r, "emitentecnpj");
  n.IdentificacaoRps.Numero = Texto(r, "nfenumerorps");
  n.Link = vero::rtl::StringReplace(Texto(r, "nfelink"), "&amp;", "&", vero::rtl::rfReplaceAll);
  n.MotivoCancelamento = Texto(r, "nfeobservacoes");
  TDadosTomador& t = n.Tomador;
  t.RazaoSocial = Texto(r, "destinatariorsocial");
  t.IdentificacaoTomador.CNPJCPF = Texto(r, "destinatariocnpj");
  t.IdentificacaoTomador.InscricaoEstadual = Texto(r, "destinatarioinscest");
  t.IdentificacaoTomador.InscricaoMunicipal = Texto(r, "destinatarioinscmun");
  t.Endereco.Endereco = Texto(r, "destinatarioendereco");
  t.Endereco.Numero = Texto(r, "destinatarionumero");
  t.Endereco.Complemento = Texto(r, "destinatariocomplemento");
  t.Endereco.Bairro = Texto(r, "destinatariobairro");
  t.Endereco.xMunicipio = Texto(r, "destinatariocidade");
  t.Endereco.UF = Texto(r, "destinatarioestado");
  t.Endereco.CEP = Texto(r, "destinatariocep");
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
  v.ValorIss = Decimal(r, "nfevaliss");
  v.ValorIssRetido = Decimal(r, "nfevalissretido");
  v.DescontoIncondicionado = Decimal(r, "nfevaldescincondicional");
  v.DescontoCondicionado = Decimal(r, "nfevaldescoutros");
  v.AliquotaPis = Decimal(r, "nfealiqpis");
  v.ValorPis = Decimal(r, "nfevalpis");
  v.AliquotaCofins = Decimal(r, "nfealiqcofins");
  v.ValorCofins = Decimal(r, "nfevalcofins");
  v.AliquotaCsll = Decimal(r, "nfealiqcsll");
  v.ValorCsll = Decimal(r, "nfevalcsll");
  v.AliquotaInss = Decimal(r, "nfealiqinss");
  v.ValorInss = Decimal(r, "nfevalinss");
  v.AliquotaIr = Decimal(r, "nfealiqirrf");
  v.ValorIr = Decimal(r, "nfevalirrf");
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  const std::string descricao = Texto(r, "nfedescricaoservicos");
  if (!descricao.empty()) n.Servico.ItemServico.New()->Descricao = ComQuebrasRestauradas(descricao);
  return true;
}

bool TNFSeR_WebFisco::LerXmlRps(const TVozuXmlNode& r) {
  TNFSe& n = *NFSe;
  TDadosServico& s = n.Servico;
  TValores& v = s.Valores;
  TDadosTomador& t = n.Tomador;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = Texto(r, "usr");
  n.Prestador.ValorReceitaBruta = Decimal(r, "ssrecbr");
  n.Prestador.DataInicioAtividade = DataBr(r, "ssdtini");
  n.IdentificacaoRps.Numero = Texto(r, "ctr");
  t.RazaoSocial = Texto(r, "cnpjcpfnifnome");
  t.IdentificacaoTomador.CNPJCPF = Texto(r, "cnpjcpfnif");
  t.IdentificacaoTomador.InscricaoEstadual = Texto(r, "ie");
  t.IdentificacaoTomador.InscricaoMunicipal = Texto(r, "im");
  t.Endereco.Endereco = Texto(r, "lgr");
  t.Endereco.Numero = Texto(r, "num");
  t.Endereco.Complemento = Texto(r, "cpl");
  t.Endereco.Bairro = Texto(r, "bai");
  t.Endereco.xMunicipio = Texto(r, "cid");
  t.Endereco.UF = Texto(r, "est");
  t.Endereco.CEP = Texto(r, "cep");
  t.Contato.Telefone = Texto(r, "fon");
  t.Contato.Email = Texto(r, "mail");
  n.DataEmissao = DataBr(r, "dataemissao");
  s.CodigoNBS = Texto(r, "codnbs");
  s.cClassTrib = Texto(r, "clatribscbs");
  bool ok = false;
  if (const std::string c = Texto(r, "sittribpiscofins"); !c.empty()) v.CSTPis = conv::StrToCSTPis(ok, c);
  if (const std::string c = Texto(r, "tipretpiscofins"); !c.empty()) v.tpRetPisCofins = conv::StrTotpRetPisCofins(ok, c);
  v.tribFed.vBCPCP = Decimal(r, "binss");
  v.tribFed.vBCPIRRF = Decimal(r, "birrf");
  v.tribFed.vBCCSLL = Decimal(r, "bcsll");
  v.AliquotaIr = Decimal(r, "airrf");
  v.AliquotaCsll = Decimal(r, "acsll");
  v.AliquotaInss = Decimal(r, "ainss");

  TDadosConstrucaoCivil& o = n.ConstrucaoCivil;
  o.ObrasOpcao = Inteiro(r, "infobrasopcao");
  o.CodigoObra = Texto(r, "infobrascodobra");
  o.inscImobFisc = Texto(r, "infobrasim");
  o.Cib = Inteiro(r, "ccib");
  o.Endereco.CEP = Texto(r, "infobrascep");
  o.Endereco.CodigoMunicipio = Texto(r, "infobrasmunicipio");
  o.Endereco.UF = Texto(r, "infobrasufproviciaregiao");
  o.Endereco.Endereco = Texto(r, "infobraslogradouro");
  o.Endereco.Numero = Texto(r, "infobrasnumero");
  o.Endereco.Complemento = Texto(r, "infobrascomplemento");
  o.Endereco.Bairro = Texto(r, "infobrasbairro");

  TEvento& e = s.Evento;
  e.AtividadeEventoOpcao = Inteiro(r, "infoatividadeeventoopcao");
  if (const std::string d = Texto(r, "infoatividadeeventodatainicial"); !d.empty())
    e.dtIni = vero::foundation::TextoParaDataFormato(d, "YYYY/MM/DD");
  if (const std::string d = Texto(r, "infoatividadeeventodatafinal"); !d.empty())
    e.dtFim = vero::foundation::TextoParaDataFormato(d, "YYYY/MM/DD");
  e.xNome = Texto(r, "infoatividadeeventodescricao");
  e.idAtvEvt = Texto(r, "infoatividadeeventoidentificacao");
  e.Endereco.CEP = Texto(r, "infoatividadeeventocep");
  e.Endereco.CodigoMunicipio = Texto(r, "infoatividadeeventomunicipio");
  e.Endereco.UF = Texto(r, "infoatividadeeventoufregiaoestado");
  e.Endereco.Endereco = Texto(r, "infoatividadeeventologradouro");
  e.Endereco.Numero = Texto(r, "infoatividadeeventonumero");
  e.Endereco.Complemento = Texto(r, "infoatividadeeventocomplemento");
  e.Endereco.Bairro = Texto(r, "infoatividadeeventobairro");

  TComExterior& c = s.ComExterior;
  auto numero = [&](std::string_view tag) { return vero::rtl::StrToIntDef(Texto(r, tag), 0); };
  c.mdPrestacao = static_cast<TmdPrestacao>(numero("infocomextmodoprest"));
  c.vincPrest = static_cast<TvincPrest>(numero("infocomextvinculo"));
  c.tpMoeda = numero("infocomextmoeda_codigo");
  c.mecAFComexP = static_cast<TmecAFComexP>(numero("infocomextmecprest"));
  c.mecAFComexT = static_cast<TmecAFComexT>(numero("infocomextmectomador"));
  c.movTempBens = static_cast<TMovTempBens>(numero("vincopemovtempbens"));
  c.mdic = numero("compartdpsmdic");
  c.vServMoeda = Decimal(r, "infocomextvlrmoeda");
  c.nDI = Texto(r, "didsidadri");
  c.nRE = Texto(r, "reaverb");

  s.CodigoMunicipio = Texto(r, "loc");
  s.ItemListaServico = Texto(r, "iteser1");
  s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
  v.IssRetido = Texto(r, "impret") == "SIM" ? TnfseIssRetido::stRetencao : TnfseIssRetido::stNormal;
  v.ValorServicos = Decimal(r, "val");
  v.ValorIss = Decimal(r, "iss");
  v.ValorIssRetido = Decimal(r, "issret");
  v.ValorLiquidoNfse = Decimal(r, "liqpag");
  v.DescontoIncondicionado = Decimal(r, "desci");
  v.DescontoCondicionado = Decimal(r, "desco");
  v.AliquotaPis = Decimal(r, "apis");
  v.ValorPis = Decimal(r, "pis");
  v.AliquotaCofins = Decimal(r, "acofins");
  v.ValorCofins = Decimal(r, "cofins");
  v.ValorInss = Decimal(r, "inss");
  v.Aliquota = Decimal(r, "alqser1");
  v.totalAproxTrib = Decimal(r, "impmunicipal") + Decimal(r, "impestadual") + Decimal(r, "impfederal");
  n.OptanteSimplesNacional =
      vero::rtl::UpperCase(Texto(r, "ssusr")) == "SIM" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  v.AliquotaDeducoes = Decimal(r, "per2");
  s.xPais = Texto(r, "paisloc");
  t.Endereco.xPais = Texto(r, "pais");
  if (const std::string epr = Texto(r, "epr"); !epr.empty()) t.Endereco.UF = epr;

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
