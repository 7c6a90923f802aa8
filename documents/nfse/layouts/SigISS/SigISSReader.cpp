/*
 * Reads three kinds of SigISS document into the note: the RPS request, the issued note and its
 * "espelho" form. EhNFSe looks at the raw text, tells a note from a request and remembers in
 * espelho_ which form of note it saw. LerXmlNfse relies on that flag to pick LerNota or
 * LerEspelho, so the check has to run on the same text first. LerXmlRps does not use the flag.
 * Free text goes through Texto, and amounts through Valor, which accepts either decimal separator.
 */
#include "documents/nfse/layouts/SigISS/SigISSReader.h"

#include "foundation/dates/DataRFC822.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "documents/nfse/layouts/Comum/Totais.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace rtl = vero::rtl;
namespace fnd = vero::foundation;
using F = TFormatoCampo;

// A plain search that minds upper and lower case.
bool Contem(const std::string& t, std::string_view parte) { return t.find(parte) != std::string::npos; }

// "." or "," as separator.
double Valor(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(FilhoLocal(pai, nome), F::fcDecimal4).AsDouble();
}

// The whole number of the text's digits; 0 without any.
int32_t Inteiro(const TVozuXmlNode* pai, std::string_view nome) {
  // Punctuation is dropped and leading zeros go with it: "07.02" becomes 702.
  return rtl::StrToIntDef(fnd::OnlyNumber(LerTextoFilho(pai, nome)), 0);
}

}  // namespace

bool TNFSeR_SigISS::EhNFSe(const std::string& t) {
  // Cleared on every call, so a flag left by an earlier document cannot steer this one.
  espelho_ = false;
  // Has to come before the next test, because "GerarNota" itself contains "Nota" and a request
  // would pass for an issued note.
  if (Contem(t, "GerarNota")) return false;
  if (Contem(t, "Nota")) return true;
  // Reached only when the text has no "Nota" in it. "EspelhoNfse" does not contain that word, so
  // the test above lets it through.
  espelho_ = Contem(t, "EspelhoNfse");
  return espelho_;
}

// For free text only, such as descriptions and remarks, where line breaks have to be put back;
// other fields are read as they are.
std::string TNFSeR_SigISS::Texto(const TVozuXmlNode* pai, std::string_view nome) const {
  return ComQuebrasRestauradas(LerTextoFilho(pai, nome));
}

// Completes an address from its city code, so the code and, where the document has one, the state
// must be read before this call. A code that is not a number is looked up as 0.
void TNFSeR_SigISS::NomeMunicipio(TEndereco& e) const {
  std::string uf;
  e.xMunicipio = ObterNomeMunicipio(rtl::StrToIntDef(e.CodigoMunicipio, 0), uf);
  // The looked-up state only fills a gap; one already in the address is kept.
  if (e.UF.empty()) e.UF = uf;
}

bool TNFSeR_SigISS::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  if (!espelho_) return LerNota(ARaiz);
  // Marks both the reader and the note as the "espelho" form before any field is read. The plain
  // note leaves this mark alone.
  tpXML = TtpXML::txmlEspelho;
  NFSe->tpXML = tpXML;
  return LerEspelho(ARaiz);
}

bool TNFSeR_SigISS::LerXmlRps(const TVozuXmlNode& ARaiz) {
  TNFSe& n = *NFSe;
  TDadosPrestador& p = n.Prestador;
  TDadosServico& s = n.Servico;
  TValores& v = s.Valores;
  // The same four fields can stand in either of two groups, so the reading is shared. When both
  // groups are there, the second call replaces what the first one read.
  auto prestador = [&](const TVozuXmlNode* g) {
    p.crc = LerTextoFilho(g, "crc");
    p.crc_estado = LerTextoFilho(g, "crc_estado");
    p.IdentificacaoPrestador.CNPJCPF = LerTextoFilho(g, "cnpj");
    v.AliquotaSN = Valor(g, "aliquota_simples");
  };
  if (const TVozuXmlNode* g = FilhoLocal(&ARaiz, "DadosPrestador")) prestador(g);
  const TVozuXmlNode* r = FilhoLocal(&ARaiz, "DescricaoRps");
  // A request with only the provider's data still counts as read; the rest of the note stays as it
  // was.
  if (r == nullptr) return true;
  prestador(r);
  p.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(r, "ccm");
  // Our own request holds a whole number; the issued note keeps its digits.
  n.id_sis_legado = rtl::StrToIntDef(LerTextoFilho(r, "id_sis_legado"), 0);
  bool ok = false;
  // The conversion reports through ok, which is not looked at: an unknown code does not stop the
  // reading.
  n.SituacaoTrib = Provider.StrToSituacaoTrib(ok, LerTextoFilho(r, "situacao"));
  s.Discriminacao = Texto(r, "descricaoNF");
  s.CodigoNBS = LerTextoFilho(r, "dps_serv_cnbs");
  n.infNFSe.xNBS = LerTextoFilho(r, "xnbs");
  // The service code is kept as bare digits: "07.02" becomes "702", and a missing element becomes
  // "0".
  s.ItemListaServico = std::to_string(Inteiro(r, "servico"));
  s.MunicipioIncidencia = Inteiro(r, "codigo_cidade_local_servico");
  s.CodigoMunicipio = LerTextoFilho(r, "cod_outro_municipio");
  v.ValorServicos = Valor(r, "valor");
  v.BaseCalculo = Valor(r, "base");
  v.ValorInss = Valor(r, "valor_inss");
  v.ValorIr = Valor(r, "valor_ir");
  v.ValorPis = Valor(r, "valor_pis");
  v.ValorCofins = Valor(r, "valor_cofins");
  v.ValorCsll = Valor(r, "valor_csll");
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.TipoPessoa = Provider.StrToTipoPessoa(ok, LerTextoFilho(r, "tomador_tipo"));
  t.IdentificacaoTomador.CNPJCPF = LerTextoFilho(r, "tomador_cnpj");
  t.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(r, "tomador_ie");
  t.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(r, "tomador_im");
  t.Contato.Email = LerTextoFilho(r, "tomador_email");
  t.Contato.Telefone = LerTextoFilho(r, "tomador_fone");
  t.RazaoSocial = LerTextoFilho(r, "tomador_razao");
  t.NomeFantasia = LerTextoFilho(r, "tomador_fantasia");
  t.Endereco.Endereco = LerTextoFilho(r, "tomador_endereco");
  t.Endereco.Numero = LerTextoFilho(r, "tomador_numero");
  t.Endereco.Complemento = LerTextoFilho(r, "tomador_complemento");
  t.Endereco.Bairro = LerTextoFilho(r, "tomador_bairro");
  t.Endereco.CEP = LerTextoFilho(r, "tomador_CEP");
  t.Endereco.CodigoMunicipio = LerTextoFilho(r, "tomador_cod_cidade");
  // Needs the city code read just above. This method reads no state for the taker, so the lookup
  // can supply it.
  NomeMunicipio(t.Endereco);
  n.IdentificacaoRps.Numero = LerTextoFilho(r, "rps_num");
  n.IdentificacaoRps.Serie = LerTextoFilho(r, "rps_serie");
  // Day first, as the pinned Brazilian settings read it, whatever the
  // machine's locale; no date: today.
  const std::string data = LerTextoFilho(r, "rps_dia") + "/" + LerTextoFilho(r, "rps_mes") + "/" + LerTextoFilho(r, "rps_ano");
  // The pieces "05", "03" and "2024" form "05/03/2024", read as 5 March. If all three are missing
  // the text is just "//", which is no date, and the current day without its time is used.
  if (!rtl::TryStrToDate(data, n.DataEmissaoRps, rtl::TFormatSettings::BrazilianPortuguese()))
    n.DataEmissaoRps = rtl::DateOf(Provider.Agora());
  s.CodigoNBS = LerTextoFilho(r, "dps_serv_cnbs");
  return true;
}

bool TNFSeR_SigISS::LerNota(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = FilhoLocal(&ARaiz, "DadosNota");
  // The fields may sit in "DadosNota" or directly under the root; r points at whichever holds
  // them.
  if (r == nullptr) r = &ARaiz;
  TNFSe& n = *NFSe;
  TDadosServico& s = n.Servico;
  TValores& v = s.Valores;
  // Normal until the status further down says otherwise, so a note without a status is a normal
  // one.
  n.SituacaoNfse = TStatusNFSe::snNormal;
  // The moment of reading, taken from the provider's clock and not from the document.
  n.dhRecebimento = Provider.Agora();
  n.id_sis_legado = Inteiro(r, "id_sis_legado");
  n.CodigoVerificacao = LerTextoFilho(r, "autenticidade");
  n.Numero = LerTextoFilho(r, "nota");
  // A missing date is the zero date, as every missing element reads.
  const std::string conversao = fnd::OnlyNumber(LerTextoFilho(r, "dt_conversao"));
  // Only the digits are parsed, so separators in the date do not matter. The empty case is
  // answered here and does not reach the parser.
  n.DataEmissao = conversao.empty() ? 0 : fnd::TextoDTParaDataHora(conversao);
  // Eleven characters hold a date such as "05 Mar 2024", so anything after it, a time for
  // instance, is cut off. Starting at 0, substr does not throw on a shorter or empty text.
  n.DataEmissaoRps = fnd::LerDataRFC822(LerTextoFilho(r, "emissao_rps").substr(0, 11)).DataHora;
  // Turns an ampersand that is still escaped in the text back into a plain one, so the parameters
  // of the link are separated as they should be.
  n.Link = rtl::StringReplace(LerTextoFilho(r, "LinkImpressao"), "&amp;", "&", rtl::rfReplaceAll);
  const std::string status = LerTextoFilho(r, "StatusNFe");
  // The status may come as a word or as a number; both forms mean cancelled.
  if (status == "Cancelada" || status == "2") n.SituacaoNfse = TStatusNFSe::snCancelado;
  // Only the exact text "NAO" means no.
  n.OptanteSimplesNacional = LerTextoFilho(r, "OpcaoSimples") == "NAO" ? TnfseSimNao::snNao : TnfseSimNao::snSim;
  TValoresNfse& vn = n.ValoresNfse;
  vn.ValorLiquidoNfse = Valor(r, "valor");
  vn.BaseCalculo = Valor(r, "base");
  vn.Aliquota = Valor(r, "aliquota_atividade");
  vn.ValorIss = Valor(r, "iss");
  // Kept as the document writes it, punctuation included, unlike the request, where only the
  // digits stay. The description is then looked up with this same text.
  s.ItemListaServico = LerTextoFilho(r, "servico");
  s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
  s.Discriminacao = Texto(r, "descricao");
  // The document has one amount, "valor", which serves both as the net value and as the service
  // value. The service base follows it too, while the base read from the document stays in
  // ValoresNfse.
  v.ValorServicos = vn.ValorLiquidoNfse;
  v.BaseCalculo = v.ValorServicos;
  v.Aliquota = vn.Aliquota;
  v.ValorIss = vn.ValorIss;
  // "NAO", or the withheld amount with the pinned decimal comma.
  const std::string retido = LerTextoFilho(r, "ISSRetido");
  if (retido == "NAO") {
    v.IssRetido = TnfseIssRetido::stNormal;
  } else {
    v.IssRetido = TnfseIssRetido::stRetencao;
    // "12,50" gives 12.5. Text that is not a number gives 0, though the ISS still counts as
    // withheld.
    v.ValorIssRetido = rtl::StrToFloatDef(retido, 0, rtl::TFormatSettings::BrazilianPortuguese());
  }
  // It is handed nothing but v, so the amounts and the withholding must already be there.
  TotalizarValores(v);
  TDadosPrestador& p = n.Prestador;
  p.RazaoSocial = LerTextoFilho(r, "prestador_razao");
  p.Endereco.Endereco = LerTextoFilho(r, "prestador_endereco");
  p.Endereco.Numero = LerTextoFilho(r, "prestador_numero");
  p.Endereco.Complemento = LerTextoFilho(r, "prestador_complemento");
  p.Endereco.Bairro = LerTextoFilho(r, "prestador_bairro");
  // City and state come as names here, so there is no code to look up and NomeMunicipio is not
  // called.
  p.Endereco.xMunicipio = LerTextoFilho(r, "prestador_cidade");
  p.Endereco.UF = LerTextoFilho(r, "prestador_estado");
  p.Endereco.CEP = LerTextoFilho(r, "prestador_cep");
  p.Contato.Email = LerTextoFilho(r, "prestador_email");
  TDadosTomador& t = n.Tomador;
  // In the issued note the taker's tags end in "tomador", while the request puts it first:
  // "razao_tomador" here, "tomador_razao" there.
  t.RazaoSocial = LerTextoFilho(r, "razao_tomador");
  t.IdentificacaoTomador.CNPJCPF = LerTextoFilho(r, "cnpj_tomador");
  t.Endereco.Endereco = LerTextoFilho(r, "endereco_tomador");
  t.Endereco.Numero = LerTextoFilho(r, "numero_tomador");
  t.Endereco.Complemento = LerTextoFilho(r, "complemento_tomador");
  t.Endereco.Bairro = LerTextoFilho(r, "bairro_tomador");
  t.Endereco.xMunicipio = LerTextoFilho(r, "cidade_tomador");
  t.Endereco.UF = LerTextoFilho(r, "estado_tomador");
  t.Endereco.CEP = LerTextoFilho(r, "cep_tomador");
  t.Contato.Email = LerTextoFilho(r, "email_tomador");
  return true;
}

// A missing "Nfse", "IdentificacaoNfse" or "DadosNfse" reads as an empty
// group: every field it would give is emptied.
bool TNFSeR_SigISS::LerEspelho(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* nfse = FilhoLocal(&ARaiz, "Nfse");
  const TVozuXmlNode* id = FilhoLocal(nfse, "IdentificacaoNfse");
  const TVozuXmlNode* d = FilhoLocal(nfse, "DadosNfse");
  TNFSe& n = *NFSe;
  const rtl::TDateTime emissao = fnd::TextoParaDataFormato(LerTextoFilho(id, "DataEmissao"), "YYYY/MM/DD");
  // The document gives one date; it stands for both receipt and issue.
  n.dhRecebimento = emissao;
  n.Numero = LerTextoFilho(id, "Numero");
  n.CodigoVerificacao = LerTextoFilho(id, "CodigoVerificacao");
  n.Link = rtl::StringReplace(LerTextoFilho(id, "LinkImpressao"), "&amp;", "&", rtl::rfReplaceAll);
  n.DataEmissao = emissao;
  // Only "1" is normal and other text reads as cancelled. LerNota works the other way round, from
  // normal to cancelled.
  n.SituacaoNfse = LerTextoFilho(id, "StatusNfse") == "1" ? TStatusNFSe::snNormal : TStatusNFSe::snCancelado;

  TDadosPrestador& p = n.Prestador;
  p.RazaoSocial = LerTextoFilho(d, "PrestadorRazaoSocial");
  p.NomeFantasia = LerTextoFilho(d, "PrestadorNomeFantasia");
  p.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(d, "PrestadorInscricaoMunicipal");
  p.IdentificacaoPrestador.CNPJCPF = LerTextoFilho(d, "PrestadorCnpj");
  p.IdentificacaoPrestador.InscricaoEstadual = LerTextoFilho(d, "PrestadorInscricaoEstadual");
  p.Endereco.Endereco = LerTextoFilho(d, "PrestadorEndereco");
  p.Endereco.Numero = LerTextoFilho(d, "PrestadorNumero");
  p.Endereco.Complemento = LerTextoFilho(d, "PrestadorComplemento");
  p.Endereco.Bairro = LerTextoFilho(d, "PrestadorBairro");
  p.Endereco.CodigoMunicipio = LerTextoFilho(d, "PrestadorCodigoMunicipio");
  p.Endereco.UF = LerTextoFilho(d, "PrestadorUf");
  p.Endereco.CEP = LerTextoFilho(d, "PrestadorCep");
  // Comes after the code and the state, so a state given by the document is kept and the lookup
  // adds the name.
  NomeMunicipio(p.Endereco);
  TValoresNfse& vn = n.ValoresNfse;
  vn.ValorLiquidoNfse = Valor(d, "ValorLiquidoNfse");
  vn.BaseCalculo = Valor(d, "BaseCalculo");
  vn.Aliquota = Valor(d, "Aliquota");
  vn.ValorIss = Valor(d, "ValorIss");
  TDadosServico& s = n.Servico;
  TValores& v = s.Valores;
  s.Discriminacao = Texto(d, "Discriminacao");
  v.ValorServicos = Valor(d, "ValorServicos");
  // The base, rate and ISS are copied from the values just read, so the note's totals and its
  // service agree.
  v.BaseCalculo = vn.BaseCalculo;
  v.Aliquota = vn.Aliquota;
  v.ValorIss = vn.ValorIss;
  v.ValorIr = Valor(d, "ValorIr");
  v.ValorPis = Valor(d, "ValorPis");
  v.ValorCofins = Valor(d, "ValorCofins");
  v.ValorCsll = Valor(d, "ValorCsll");
  v.ValorInss = Valor(d, "ValorInss");
  // Only the exact text "false" means not withheld.
  v.IssRetido = LerTextoFilho(d, "IssRetido") == "false" ? TnfseIssRetido::stNormal : TnfseIssRetido::stRetencao;
  v.ValorLiquidoNfse = Valor(d, "ValorLiquidoNfse");
  // This method reads no discounts, so the sum uses those v already has: with none, a service of
  // 1000 gives a total of 1000. Withheld taxes are not taken off.
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  TDadosTomador& t = n.Tomador;
  t.RazaoSocial = LerTextoFilho(d, "TomadorRazaoSocial");
  t.NomeFantasia = LerTextoFilho(d, "TomadorRazaoSocial");
  t.IdentificacaoTomador.CNPJCPF = LerTextoFilho(d, "TomadorCpfCnpj");
  t.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(d, "TomadorInscricaoEstadual");
  t.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(d, "TomadorInscricaoMunicipal");
  t.Endereco.Endereco = LerTextoFilho(d, "TomadorEndereco");
  t.Endereco.Numero = LerTextoFilho(d, "TomadorNumero");
  t.Endereco.Complemento = LerTextoFilho(d, "TomadorComplemento");
  t.Endereco.Bairro = LerTextoFilho(d, "TomadorBairro");
  t.Endereco.CEP = LerTextoFilho(d, "TomadorCep");
  t.Endereco.CodigoMunicipio = LerTextoFilho(d, "TomadorCodigoMunicipio");
  t.Endereco.UF = LerTextoFilho(d, "TomadorUf");
  // Same order as for the provider: code and state first, then the lookup.
  NomeMunicipio(t.Endereco);
  n.OutrasInformacoes = Texto(d, "Observacoes");
  // Needs the exact text "true"; without it the answer is no. LerNota does the reverse and looks
  // for the text that means no.
  n.OptanteSimplesNacional = LerTextoFilho(d, "OptanteSimplesNacional") == "true" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  return true;
}

}  // namespace vero::documents::nfse
