#include "documents/nfse/layouts/NFSeBrasil/NFSeBrasilWriter.h"

#include <cmath>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
using F = TFormatoCampo;

const TVozuXmlNode* Filho(const TVozuXmlNode* pai, std::string_view nome) {
  return pai == nullptr ? nullptr : pai->ChildNodes().FindLocal(nome);
}

// "1.234,56": the points dropped, the comma the separator.
double Valor(const TVozuXmlNode* pai, std::string_view nome) {
  return fnd::TextoParaFloatDef(vero::rtl::StringReplace(LerTextoFilho(pai, nome), ".", "", vero::rtl::rfReplaceAll),
                                0);
}

TDateTime DataDiaPrimeiro(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(Filho(pai, nome), F::fcDataBr).AsDateTime();
}

// yyyymm as the month's first day; a text that is none (none at all
// included) fails with the date-building error.
TDateTime Competencia(const std::string& texto) {
  const int ano = vero::rtl::StrToIntDef(texto.substr(0, 4), 0);
  const int mes = texto.size() >= 6 ? vero::rtl::StrToIntDef(texto.substr(4, 2), 0) : 0;
  // The run-time layer's date building raises its own error for a month
  // that is none.
  return vero::rtl::EncodeDate(ano, mes, 1);
}

}  // namespace

// No namespace on the root; the items are not totalled.
bool TNFSeW_NFSeBrasil::GerarXml() {
  if (NFSe == nullptr) return false;
  ListaDeAlertas().Clear();
  SetPrefixo(PrefixoTag);
  auto raiz = CreateElement("Rps");
  raiz->AppendChild(GerarInfRps());
  Document().SetRoot(std::move(raiz));
  return true;
}

void TNFSeW_NFSeBrasil::DefinirIDRps() { NFSe->InfID.ID = NFSe->IdentificacaoRps.Numero; }

std::unique_ptr<TVozuXmlNode> TNFSeW_NFSeBrasil::GerarServico() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("Servico");
  no->AppendChild(GerarValores());
  no->AppendChild(AddCampo(F::fcTexto, "#29", "ItemListaServico", 1, 5, OcorrenciasItemListaServico,
                           FormatarItemServico(s.ItemListaServico, FormatoItemListaServico),
                           "Código do Item da Lista Prestação de Serviços"));
  no->AppendChild(AddCampo(F::fcTexto, "#30", "CodigoTributacaoMunicipio", 1, 20, 0, s.CodigoTributacaoMunicipio,
                           "Codigo de tributação pelo ISSQN do municipio"));
  no->AppendChild(AddCampo(F::fcTexto, "#31", "CodigoCnae", 1, 7, 1, fnd::OnlyNumber(s.CodigoCnae),
                           "Classificação Nacional de Atividades Econômicas"));
  no->AppendChild(AddCampo(F::fcTexto, "#32", "Discriminacao", 1, 2000, 1, ComQuebraDoProvedor(s.Discriminacao),
                           "Discriminação do Serviço"));
  no->AppendChild(
      AddCampo(F::fcTexto, "#33", "Observacoes", 1, 2000, 0, ComQuebraDoProvedor(NFSe->OutrasInformacoes), ""));
  no->AppendChild(GerarMunicipioPrestacaoServico());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_NFSeBrasil::GerarTomador() {
  const TDadosTomador& t = NFSe->Tomador;
  if (!TomadorPreenchido()) return nullptr;
  auto no = CreateElement("Tomador");
  if (t.Endereco.UF != "EX") no->AppendChild(GerarIdentificacaoTomador());
  no->AppendChild(AddCampo(F::fcTexto, "#38", "RazaoSocial", 1, 115, 0, t.RazaoSocial, "Razão social ou Nome"));
  no->AppendChild(GerarEnderecoTomador());
  no->AppendChild(
      AddCampo(F::fcTexto, "#46", "Email", 1, 80, OcorrEmailTomador, t.Contato.Email, "Endereço de E-mail"));
  no->AppendChild(AddCampo(F::fcTexto, "#47", "Telefone", 1, 11, OcorrTelefoneTomador,
                           fnd::OnlyNumber(t.Contato.Telefone), "Telefone"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_NFSeBrasil::GerarEnderecoTomador() {
  const TEndereco& e = NFSe->Tomador.Endereco;
  if (e.Endereco.empty() && e.Numero.empty() && e.Bairro.empty() && e.CodigoMunicipio.empty() && e.UF.empty() &&
      e.CEP.empty())
    return nullptr;
  auto no = CreateElement("Endereco");
  no->AppendChild(AddCampo(F::fcTexto, "#39", "Endereco", 1, 125, 0, e.Endereco, "Logradouro"));
  no->AppendChild(AddCampo(F::fcTexto, "#40", "Numero", 1, 10, 0, e.Numero, "Número do Logradouro"));
  no->AppendChild(
      AddCampo(F::fcTexto, "#41", "Complemento", 1, 60, OcorrComplementoTomador, e.Complemento, "Complemento"));
  no->AppendChild(AddCampo(F::fcTexto, "#42", "Bairro", 1, 60, 0, e.Bairro, "Bairro"));
  no->AppendChild(
      AddCampo(F::fcTexto, "#43", "CodigoMunicipio", 1, 7, 0, e.CodigoMunicipio, "Código IBGE do município"));
  no->AppendChild(AddCampo(F::fcTexto, "#44", "Uf", 1, 2, 0, e.UF, "Sigla da UF"));
  no->AppendChild(AddCampo(F::fcTexto, "#45", "Cep", 8, 8, 0, fnd::OnlyNumber(e.CEP), "CEP"));
  return no;
}

bool TNFSeR_NFSeBrasil::LerXml() {
  if (NFSe == nullptr) return false;
  QuebradeLinha = Provider.GetConfigGeral().QuebradeLinha;
  if (Arquivo().empty()) throw vero::rtl::Exception("Arquivo xml não carregado.");
  std::string texto = Arquivo();
  if (fnd::ObtemDeclaracaoXML(texto).empty()) texto = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + texto;
  texto = fnd::ConverteXMLtoUTF8(texto);
  CarregarTabServicos(true);
  texto = NormatizarXml(texto);
  const bool ehNFSe = VerificarSeNFSe(texto);
  Document().LoadFromXml(texto);
  const TVozuXmlNode* raiz = Document().Root();
  if (raiz == nullptr) throw vero::rtl::Exception("Arquivo xml vazio.");
  NFSe->Clear();
  tpXML = ehNFSe ? TtpXML::txmlNFSe : TtpXML::txmlRPS;
  NFSe->tpXML = tpXML;
  if (ehNFSe) {
    const TVozuXmlNode* comp = Filho(raiz, "CompNfse");
    if (comp == nullptr) comp = raiz;
    if (const TVozuXmlNode* nfse = Filho(comp, "Nfse")) LerInfNfse(nfse);
    LerNfseCancelamento(comp);
    LerNfseSubstituicao(comp);
    DefinirLinkNFSe();
  } else {
    LerInfRps(raiz);
  }
  LerItensDiscriminacao(NFSe->Servico.Discriminacao);
  return true;
}

void TNFSeR_NFSeBrasil::LerInfNfse(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* inf = Filho(ANode, "InfNfse");
  if (inf == nullptr) return;
  TNFSe& n = *NFSe;
  bool ok = false;
  n.Numero = LerTextoFilho(inf, "Numero");
  n.CodigoVerificacao = LerTextoFilho(inf, "CodigoVerificacao");
  n.DataEmissao = DataDiaPrimeiro(inf, "DataEmissao");
  n.NfseSubstituida = LerTextoFilho(inf, "NfseSubstituida");
  n.IdentificacaoRps.Numero = LerTextoFilho(inf, "NumeroRps");
  n.IdentificacaoRps.Serie = "1";
  n.IdentificacaoRps.Tipo = TTipoRPS{};
  n.DataEmissaoRps = DataDiaPrimeiro(inf, "DataEmissaoRps");
  n.NaturezaOperacao = VozuNFSeXConversao::StrToNaturezaOperacao(ok, LerTextoFilho(inf, "NaturezaOperacao"));
  n.RegimeEspecialTributacao =
      Provider.StrToRegimeEspecialTributacao(ok, LerTextoFilho(inf, "RegimeEspecialTributacao"));
  n.OptanteSimplesNacional = Provider.StrToSimNao(ok, LerTextoFilho(inf, "OptanteSimplesNacional"));
  n.IncentivadorCultural = Provider.StrToSimNao(ok, LerTextoFilho(inf, "IncentivadorCultural"));
  n.Competencia = Competencia(LerTextoFilho(inf, "Competencia"));
  n.OutrasInformacoes = ComQuebraDeLinha(LerTextoFilho(inf, "OutrasInformacoes"));
  LerServico(inf);
  n.ValorCredito = Valor(inf, "ValorCredito");
  if (const TVozuXmlNode* p = Filho(inf, "PrestadorServico")) {
    if (const TVozuXmlNode* id = Filho(p, "IdentificacaoPrestador")) {
      n.Prestador.IdentificacaoPrestador.CNPJCPF = LerTextoFilho(id, "CNPJ");
      n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(id, "InscricaoMunicipal");
    }
    n.Prestador.RazaoSocial = LerTextoFilho(p, "RazaoSocial");
    n.Prestador.NomeFantasia = LerTextoFilho(p, "NomeFantasia");
    LerEndereco(Filho(p, "Endereco"), n.Prestador.Endereco);
    LerContato(Filho(p, "Contato"), n.Prestador.Contato);
  }
  LerTomadorServico(inf);
  LerIntermediarioServico(inf);
  LerOrgaoGerador(inf);
  LerConstrucaoCivil(inf);
}

void TNFSeR_NFSeBrasil::LerServico(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* s = Filho(ANode, "Servico");
  if (s == nullptr) return;
  TDadosServico& d = NFSe->Servico;
  LerValores(s);
  d.ItemListaServico = NormatizarItemListaServico(LerTextoFilho(s, "ItemListaServico"));
  d.xItemListaServico = ObterDescricaoServico(d.ItemListaServico);
  if (d.xItemListaServico.empty()) d.xItemListaServico = LerTextoFilho(s, "DescricaoItemListaServico");
  d.CodigoCnae = LerTextoFilho(s, "CodigoCnae");
  d.CodigoTributacaoMunicipio = LerTextoFilho(s, "CodigoTributacaoMunicipio");
  d.Discriminacao = ComQuebraDeLinha(LerTextoFilho(s, "Discriminacao"));
  NFSe->OutrasInformacoes = ComQuebraDeLinha(LerTextoFilho(s, "Observacoes"));
  d.CodigoMunicipio = LerTextoFilho(s, "CodigoMunicipio");
  const int municipio = LerInteiroFilho(s, "MunicipioPrestacaoServico");
  if (municipio > 0) {
    std::string uf;
    d.MunicipioPrestacaoServico = ObterNomeMunicipio(municipio, uf);
  }
}

void TNFSeR_NFSeBrasil::LerValores(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = Filho(ANode, "Valores");
  if (no == nullptr) return;
  TValores& v = NFSe->Servico.Valores;
  v.ValorServicos = Valor(no, "ValorServicos");
  v.ValorDeducoes = Valor(no, "ValorDeducoes");
  v.ValorPis = Valor(no, "ValorPIS");
  v.ValorCofins = Valor(no, "ValorCOFINS");
  v.ValorInss = Valor(no, "ValorINSS");
  v.ValorIr = Valor(no, "ValorIR");
  v.ValorCsll = Valor(no, "ValorCSLL");
  bool ok = false;
  v.IssRetido = Provider.StrToIssRetido(ok, LerTextoFilho(no, "ISSRetido"));
  v.ValorIss = Valor(no, "ValorISS");
  v.OutrasRetencoes = Valor(no, "OutrasRetencoes");
  v.BaseCalculo = Valor(no, "BaseCalculo");
  v.Aliquota = Valor(no, "AliquotaServicos");
  // Kept to four places; a value that rounds to nothing leaves the one held.
  const double liquido = std::round(Valor(no, "ValorLiquidoNFSe") * 10000);
  if (liquido != 0) v.ValorLiquidoNfse = liquido / 10000;
  v.ValorIssRetido = Valor(no, "ValorISSRetido");
  v.DescontoCondicionado = Valor(no, "ValorDescontoCondicionado");
  v.DescontoIncondicionado = Valor(no, "ValorDescontoIncondicionado");
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

void TNFSeR_NFSeBrasil::LerTomadorServico(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = Filho(ANode, "TomadorServico");
  if (no == nullptr) return;
  TDadosTomador& t = NFSe->Tomador;
  if (const TVozuXmlNode* id = Filho(no, "IdentificacaoTomador")) {
    t.IdentificacaoTomador.CNPJCPF = LerConteudoTag(Filho(id, "CpfCnpj"), F::fcTexto).AsString();
    t.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(id, "InscricaoMunicipal");
    t.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(id, "InscricaoEstadual");
  }
  t.RazaoSocial = LerTextoFilho(no, "RazaoSocial");
  LerEndereco(Filho(no, "Endereco"), t.Endereco);
  LerContato(Filho(no, "Contato"), t.Contato);
}

}  // namespace vero::documents::nfse
