/*
 * Registers a title with Banco do Brasil over SOAP and reads the answer back. The request body
 * comes from one table of rows, each pairing a tag with a function that works out its value and,
 * where needed, a condition for sending it. DefinirURL first settles the service address and then
 * asks the token client for a bearer token, so a refused operation costs no token. The reader cuts
 * out the SOAP body, strips the bank's namespace prefix and fills the answer record from a second
 * table. Client and reader share the settings of one resource section, each reading its own copy
 * at construction.
 */
#include "boleto/webservices/banks/BancoBrasilSOAP.h"

#include <span>
#include <string_view>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/LinhasSOAP.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/Gerador.h"
#include "documents/core/xml/Leitor.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::boleto::ws {

namespace {

using vero::documents::TDescricaoCampo;
using vero::documents::TFormatoCampo;
using vero::documents::TVariant;

// What the request's rows read: the title and what is worked out once.
struct TRequisicaoBB {
  // Borrowed pointers, not freed here. GerarDados builds this struct on its stack for a single
  // pass over the table, after checking that there is a title.
  TVidoZizave* Boleto;
  TVozuTitulo* Titulo;
  std::string ChaveUsuarioPadrao;

  // These accessors dereference without a test, so the title needs its payer and the payer its
  // guarantor object, even when the guarantor's fields are blank.
  TVozuCedente& Cedente() const { return *Boleto->Cedente(); }
  TVozuSacado& Sacado() const { return *Titulo->Sacado(); }
  TVozuSacadoAvalista& Avalista() const { return *Titulo->Sacado()->SacadoAvalista(); }
  // Gates the discount's date and, through CodigoDesconto, its amount and percentage rows.
  bool ComDesconto() const { return Titulo->ValorDesconto.ToDouble() > 0; }
  // The discount's kind by its ordinal: 3 and 4 are amounts per day.
  std::string CodigoDesconto() const {
    // Without an amount the kind set in the title is ignored: TipoDesconto 3 with ValorDesconto 0
    // still gives "0", and rows #09 to #11 are left out.
    if (!ComDesconto()) return "0";
    const int tipo = static_cast<int>(Titulo->TipoDesconto);
    // The result also picks the row that carries ValorDesconto: "3" sends it as an amount in #10,
    // "2" as a percentage in #11. The test uses enum positions, so reordering the enum changes
    // what is sent.
    return tipo == 3 || tipo == 4 ? "3" : "2";
  }
  // Besides filling row #14, the code chooses where ValorMoraJuros goes: 2 sends it as a
  // percentage in #15, and any other result, 0 and 3 included, as an amount in #16.
  int CodigoJuros() const {
    switch (Titulo->CodigoMoraJuros) {
      case TVozuCodigoJuros::cjValorDia: return 1;
      case TVozuCodigoJuros::cjTaxaMensal: return 2;
      case TVozuCodigoJuros::cjIsento: return 3;
      default: return 0;
    }
  }
  // Needs both a positive PercentualMulta and a date; otherwise 0 drops rows #18 to #20.
  // PercentualMulta holds either meaning: a value of 2 goes out as 2 percent in #19 when
  // MultaValorFixo is false, and as an amount of 2.00 in #20 when it is true.
  int CodigoMulta() const {
    if (!(Titulo->PercentualMulta > 0 && Titulo->DataMulta > 0)) return 0;
    return Titulo->MultaValorFixo ? 1 : 2;
  }
};

// Ten characters with dots, as the date rows require with their minimum and maximum of 10: 5 March
// 2024 becomes 05.03.2024.
std::string DataBB(vero::rtl::TDateTime AData) { return vero::rtl::FormatDateTime("dd.mm.yyyy", AData); }

struct TEspecieBB {
  std::string_view Sigla;
  int Codigo;
};

// Searched from top to bottom by exact text, so each abbreviation should appear once; a repeated
// one would never be reached.
constexpr TEspecieBB kEspeciesBB[] = {
    {"CH", 1},   {"DM", 2},   {"DMI", 3},  {"DS", 4},   {"DSI", 5},  {"DR", 6},  {"LC", 7},  {"NCC", 8},
    {"NCE", 9},  {"NCI", 10}, {"NCR", 11}, {"NP", 12},  {"NPR", 13}, {"TM", 14}, {"TS", 15}, {"NS", 16},
    {"RC", 17},  {"FAT", 18}, {"ND", 19},  {"AP", 20},  {"ME", 21},  {"PC", 22},
};

// Case-sensitive; anything else is the species read as a number.
int CodigoEspecieBB(const std::string& AEspecie) {
  for (const TEspecieBB& e : kEspeciesBB)
    if (e.Sigla == AEspecie) return e.Codigo;
  // "17" gives 17, while text that is neither in the table nor a number, such as "dm" in lower
  // case, gives 0.
  return vero::rtl::StrToIntDef(AEspecie, 0);
}

// Each line, the last included, ends in CR LF, and those characters count towards the 220 of row
// #29: two lines of 10 characters take 24.
std::string MensagemBB(const TVozuTitulo& ATitulo) {
  std::string texto;
  for (const std::string& linha : ATitulo.Mensagem) texto += linha + "\r\n";
  return texto;
}

// Any kind other than pFisica is sent as "2".
std::string PessoaBB(TVozuPessoa APessoa) { return APessoa == TVozuPessoa::pFisica ? "1" : "2"; }

using TCampoBB = TLinhaSOAP<TRequisicaoBB>;

// Builds a row's description at compile time. The value is a plain function pointer, so the
// lambdas in the table can't capture anything: whatever a row needs must be reachable from the
// TRequisicaoBB it receives.
constexpr TDescricaoCampo<TRequisicaoBB> Campo(std::string_view ID, std::string_view Tag, TFormatoCampo Formato,
                                               int16_t Min, int16_t Max, TVariant (*Valor)(const TRequisicaoBB&),
                                               std::string_view Descricao) {
  TDescricaoCampo<TRequisicaoBB> c;
  c.ID = ID;
  c.Tag = Tag;
  c.Formato = Formato;
  c.Min = Min;
  c.Max = Max;
  c.Ocorrencias = 1;
  c.Membro.Valor = Valor;
  c.Descricao = Descricao;
  return c;
}

using R = const TRequisicaoBB&;
constexpr TFormatoCampo tx = TFormatoCampo::fcTexto, in = TFormatoCampo::fcInteiro, d2 = TFormatoCampo::fcDecimal2,
                        d4 = TFormatoCampo::fcDecimal4;

// A row's optional second lambda is its condition. Conditions come in sets that must be changed
// together: #10 and #11 exclude each other, as do #19 and #20, and exactly one of #15 and #16
// applies. The three guarantor rows, #39 to #41, hang on the same test, a non-blank document, so
// they appear or vanish as a group.
const TCampoBB kRequisicaoBB[] = {
    {Campo("#01", "sch:numeroConvenio", tx, 1, 9, [](R r) { return TVariant(r.Cedente().Convenio); }, "Número do Convenio")},
    {Campo("#02", "sch:numeroCarteira", tx, 1, 4, [](R r) { return TVariant(r.Titulo->Carteira()); }, "Número da Carteira")},
    {Campo("#03", "sch:numeroVariacaoCarteira", tx, 1, 4, [](R r) { return TVariant(r.Cedente().Modalidade); },
           "Número da variação de Carteira")},
    {Campo("#04", "sch:codigoModalidadeTitulo", tx, 1, 1,
           [](R r) { return TVariant(r.Cedente().CaracTitulo == TVozuCaracTitulo::tcVinculada ? "4" : "1"); },
           "Codigo Modalidade Titulo")},
    {Campo("#05", "sch:dataEmissaoTitulo", tx, 10, 10, [](R r) { return TVariant(DataBB(r.Titulo->DataDocumento)); },
           "Data Documento")},
    {Campo("#06", "sch:dataVencimentoTitulo", tx, 10, 10, [](R r) { return TVariant(DataBB(r.Titulo->Vencimento())); },
           "Vencimento Título")},
    {Campo("#07", "sch:valorOriginalTitulo", d2, 1, 15, [](R r) { return TVariant(r.Titulo->ValorDocumento().ToDouble()); },
           "Valor do Título")},
    {Campo("#08", "sch:codigoTipoDesconto", tx, 1, 1, [](R r) { return TVariant(r.CodigoDesconto()); }, "Tipo Desconto")},
    {Campo("#09", "sch:dataDescontoTitulo", tx, 10, 10, [](R r) { return TVariant(DataBB(r.Titulo->DataDesconto)); },
           "Data Desconto"),
     [](R r) { return r.ComDesconto(); }},
    {Campo("#10", "sch:valorDescontoTitulo", d2, 1, 15, [](R r) { return TVariant(r.Titulo->ValorDesconto.ToDouble()); },
           "Valor Desconto"),
     [](R r) { return r.CodigoDesconto() == "3"; }},
    {Campo("#11", "sch:percentualDescontoTitulo", d4, 1, 15,
           [](R r) { return TVariant(r.Titulo->ValorDesconto.ToDouble()); }, "Valor Desconto"),
     [](R r) { return r.CodigoDesconto() == "2"; }},
    {Campo("#12", "sch:valorAbatimentoTitulo", d2, 1, 15,
           [](R r) { return TVariant(r.Titulo->ValorAbatimento.ToDouble()); }, "Valor Abatimento")},
    {Campo("#13", "sch:quantidadeDiaProtesto", in, 1, 3, [](R r) { return TVariant(r.Titulo->DiasDeProtesto()); },
           "Número Dias Protesto"),
     [](R r) { return r.Titulo->DiasDeProtesto() > 0; }},
    {Campo("#14", "sch:codigoTipoJuroMora", in, 1, 1, [](R r) { return TVariant(r.CodigoJuros()); }, "Código Mora Juros")},
    {Campo("#15", "sch:percentualJuroMoraTitulo", d2, 1, 5, [](R r) { return TVariant(r.Titulo->ValorMoraJuros); },
           "Valor Mora Juros"),
     [](R r) { return r.CodigoJuros() == 2; }},
    {Campo("#16", "sch:valorJuroMoraTitulo", d2, 1, 19, [](R r) { return TVariant(r.Titulo->ValorMoraJuros); },
           "Valor Mora Juros"),
     [](R r) { return r.CodigoJuros() != 2; }},
    {Campo("#17", "sch:codigoTipoMulta", in, 1, 1, [](R r) { return TVariant(r.CodigoMulta()); }, "Código Mora Juros")},
    {Campo("#18", "sch:dataMultaTitulo", tx, 10, 10, [](R r) { return TVariant(DataBB(r.Titulo->DataMulta)); },
           "Data Multa"),
     [](R r) { return r.CodigoMulta() != 0; }},
    {Campo("#19", "sch:percentualMultaTitulo", d2, 1, 7, [](R r) { return TVariant(r.Titulo->PercentualMulta); },
           "Percentual Multa"),
     [](R r) { return r.CodigoMulta() == 2; }},
    {Campo("#20", "sch:valorMultaTitulo", d2, 1, 19, [](R r) { return TVariant(r.Titulo->PercentualMulta); },
           "Percentual Multa"),
     [](R r) { return r.CodigoMulta() == 1; }},
    {Campo("#21", "sch:codigoAceiteTitulo", tx, 1, 1,
           [](R r) { return TVariant(r.Titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"); }, "Aceite")},
    {Campo("#22", "sch:codigoTipoTitulo", tx, 1, 4,
           [](R r) { return TVariant(std::to_string(CodigoEspecieBB(r.Titulo->EspecieDoc))); }, "Tipo Especie")},
    {Campo("#23", "sch:textoDescricaoTipoTitulo", tx, 0, 30, [](R r) { return TVariant(r.Titulo->EspecieDoc); },
           "Tipo Especie")},
    {Campo("#24", "sch:indicadorPermissaoRecebimentoParcial", tx, 1, 1,
           [](R r) {
             // Only the type that refuses divergent amounts gives "N"; the other payment types are
             // sent as "S".
             return TVariant(r.Titulo->TipoPagamento == TTipo_Pagamento::tpNao_Aceita_Valor_Divergente ? "N" : "S");
           },
           "Tipo de Pagamento")},
    {Campo("#25", "sch:textoNumeroTituloBeneficiario", tx, 1, 15, [](R r) { return TVariant(r.Titulo->SeuNumero); },
           "Nosso Número")},
    {Campo("#26", "sch:textoCampoUtilizacaoBeneficiario", tx, 1, 25, [](R r) { return TVariant(r.Cedente().CodigoCedente); },
           "Código do Cedente")},
    {Campo("#27", "sch:codigoTipoContaCaucao", tx, 1, 1, [](R) { return TVariant("0"); }, "Nosso Número")},
    {Campo("#28", "sch:textoNumeroTituloCliente", tx, 1, 20,
           [](R r) {
             // Fills the 20 characters of the row: "000", the agreement on 7 digits and the
             // title's number on 10. Agreement 1234567 with number 42 gives 00012345670000000042.
             return TVariant("000" + vero::foundation::PadLeft(r.Cedente().Convenio, 7, '0') +
                             vero::foundation::PadLeft(r.Titulo->GetNossoNumero(), 10, '0'));
           },
           "Nosso Número")},
    {Campo("#29", "sch:textoMensagemBloquetoOcorrencia", tx, 0, 220, [](R r) { return TVariant(MensagemBB(*r.Titulo)); },
           "Mensagem"),
     [](R r) { return !r.Titulo->Mensagem.empty(); }},
    {Campo("#30", "sch:codigoTipoInscricaoPagador", tx, 1, 1, [](R r) { return TVariant(PessoaBB(r.Sacado().Pessoa)); },
           "Nome do Sacado")},
    {Campo("#31", "sch:numeroInscricaoPagador", tx, 0, 15,
           [](R r) { return TVariant(vero::foundation::OnlyCPFCNPJAlphaNum(r.Sacado().CNPJCPF)); }, "Nome do Sacado")},
    {Campo("#32", "sch:nomePagador", tx, 0, 60, [](R r) { return TVariant(r.Sacado().NomeSacado); }, "Nome do Sacado")},
    {Campo("#33", "sch:textoEnderecoPagador", tx, 0, 60, [](R r) { return TVariant(r.Sacado().Logradouro); },
           "Logradouro do Sacado")},
    {Campo("#34", "sch:numeroCepPagador", tx, 0, 8, [](R r) { return TVariant(r.Sacado().CEP); }, "CEP")},
    {Campo("#35", "sch:nomeMunicipioPagador", tx, 0, 20, [](R r) { return TVariant(r.Sacado().Cidade); },
           "Cidade do Sacado")},
    {Campo("#36", "sch:nomeBairroPagador", tx, 0, 20, [](R r) { return TVariant(r.Sacado().Bairro); }, "Bairro do Sacado")},
    {Campo("#37", "sch:siglaUfPagador", tx, 0, 2, [](R r) { return TVariant(r.Sacado().UF); }, "Sigla da UF")},
    {Campo("#38", "sch:textoNumeroTelefonePagador", tx, 0, 12, [](R r) { return TVariant(r.Sacado().Fone); }, "Telefone"),
     [](R r) { return !vero::rtl::Trim(r.Sacado().Fone).empty(); }},
    {Campo("#39", "sch:codigoTipoInscricaoAvalista", tx, 1, 1, [](R r) { return TVariant(PessoaBB(r.Avalista().Pessoa)); },
           "Nome Avalista"),
     [](R r) { return !vero::rtl::Trim(r.Avalista().CNPJCPF).empty(); }},
    {Campo("#40", "sch:numeroInscricaoAvalista", tx, 0, 15,
           [](R r) { return TVariant(vero::foundation::OnlyCPFCNPJAlphaNum(r.Avalista().CNPJCPF)); }, "Nome Avalista"),
     [](R r) { return !vero::rtl::Trim(r.Avalista().CNPJCPF).empty(); }},
    {Campo("#41", "sch:nomeAvalistaTitulo", tx, 0, 60, [](R r) { return TVariant(r.Avalista().NomeAvalista); },
           "Nome Avalista"),
     [](R r) { return !vero::rtl::Trim(r.Avalista().CNPJCPF).empty(); }},
    {Campo("#42", "sch:codigoChaveUsuario", tx, 1, 8,
           [](R r) {
             // The assignor's own key wins. The fallback applies only to an empty string, so a key
             // made of spaces would be sent as it stands.
             const std::string& chave = r.Cedente().CedenteWS()->KeyUser;
             return TVariant(chave.empty() ? r.ChaveUsuarioPadrao : chave);
           },
           "Key User Código Chave Usuário")},
    {Campo("#43", "sch:codigoTipoCanalSolicitacao", tx, 1, 1, [](R) { return TVariant("5"); },
           "Canal de Solicitação do Serviço")},
};

// An answer element and the answer field it fills.
struct TCampoRetornoBB {
  // Written without a prefix, because LerRetorno removes "ns0:" from the answer before any lookup.
  std::string_view Elemento;
  // Takes the text by value so that the assignment can move it into the record.
  void (*Atribuir)(TVidoZizaveRetornoWS&, std::string);
};

// Each row fills a different field, so the order of the rows doesn't affect the result.
const TCampoRetornoBB kRetornoBB[] = {
    {"codigoRetornoPrograma", [](TVidoZizaveRetornoWS& r, std::string v) { r.CodRetorno = std::move(v); }},
    {"nomeProgramaErro", [](TVidoZizaveRetornoWS& r, std::string v) { r.OriRetorno = std::move(v); }},
    {"textoMensagemErro", [](TVidoZizaveRetornoWS& r, std::string v) { r.MsgRetorno = std::move(v); }},
    {"numeroPosicaoErroPrograma", [](TVidoZizaveRetornoWS& r, std::string v) { r.DadosRet.Excecao = std::move(v); }},
    {"codigoCliente",
     [](TVidoZizaveRetornoWS& r, std::string v) { r.DadosRet.ControleNegocial.OriRetorno = std::move(v); }},
    {"numeroContratoCobranca",
     [](TVidoZizaveRetornoWS& r, std::string v) { r.DadosRet.ControleNegocial.CodRetorno = std::move(v); }},
    {"codigoBarraNumerico", [](TVidoZizaveRetornoWS& r, std::string v) { r.DadosRet.IDBoleto.CodBarras = std::move(v); }},
    {"linhaDigitavel", [](TVidoZizaveRetornoWS& r, std::string v) { r.DadosRet.IDBoleto.LinhaDig = std::move(v); }},
    {"textoNumeroTITULOCobrancaBb",
     [](TVidoZizaveRetornoWS& r, std::string v) { r.DadosRet.IDBoleto.NossoNum = std::move(v); }},
};

// Shared by DefinirServicoEAction and GerarDados, which both refuse anything but registration, so
// the refusal reads the same from either.
std::string TextoOperacaoNaoOferecida(std::string_view AClasse, TOperacao AOperacao) {
  return std::string(AClasse) + "Operação " + OperacaoToStr(AOperacao) + " nao Implementado para este Banco";
}

std::string ServicoBB(const char* AChave) { return LerServicoWS(cSecaoBancoBrasilSOAP, AChave); }

}  // namespace

// The settings are copied into members once; a later change in the resource reaches only clients
// built afterwards. The token hosts must be loaded before the body runs, as DefinirURLToken reads
// them.
TBoletoW_BancoBrasil::TBoletoW_BancoBrasil(TBoletoWS* ABoletoWS)
    : TBoletoWSSOAP(ABoletoWS),
      HostProducao(ServicoBB("Producao")),
      HostHomologacao(ServicoBB("Homologacao")),
      HostTokenProducao(ServicoBB("TokenProducao")),
      HostTokenHomologacao(ServicoBB("TokenHomologacao")),
      NamespaceEnvelope(ServicoBB("NamespaceEnvelope")),
      NamespaceRegistro(ServicoBB("NamespaceRegistro")),
      ChaveUsuarioPadrao(ServicoBB("ChaveUsuarioPadrao")) {
  DefinirURLToken();
}

void TBoletoW_BancoBrasil::DefinirURLToken() {
  // Without a token client or a configuration there is nowhere to write or no environment to read,
  // so the call quietly does nothing.
  if (OAuth() == nullptr || DFeSSL == nullptr) return;
  // Writes one environment's slot per call, so the method must run again if the environment moves
  // to or from production.
  if (DFeSSL->Ambiente == TTipoAmbienteWS::tawsProducao) {
    OAuth()->WebServiceURL().URLProducao = HostTokenProducao;
  } else {
    OAuth()->WebServiceURL().URLHomologacao = HostTokenHomologacao;
  }
  OAuth()->WebServiceURL().SetPathURI("/oauth/token");
}

void TBoletoW_BancoBrasil::DefinirNamespaces(std::string& ANamespaces) {
  // Binds the two prefixes used in the message. "sch" is written into each tag of kRequisicaoBB
  // and into the group in GerarDados, and "soapenv" must match PrefixoEnvelope, or the envelope
  // would use an undeclared prefix.
  ANamespaces = "xmlns:soapenv=\"" + NamespaceEnvelope + "\" xmlns:sch=\"" + NamespaceRegistro + "\"";
}

void TBoletoW_BancoBrasil::DefinirEnvelopeSoap() {
  // XML allows a declaration only at the very start of a document, and the envelope writes its
  // own, so the one in the body has to go first.
  DadosMsg = vero::foundation::RemoverDeclaracaoXML(DadosMsg);
  const std::string& p = PrefixoEnvelope;
  // Plain concatenation: Namespaces must be filled in already, and DadosMsg must be finished,
  // escaped XML, since nothing is escaped here.
  Envelope = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p + ":Envelope " + Namespaces + "><" + p + ":Header/><" +
             p + ":Body>" + DadosMsg + "</" + p + ":Body></" + p + ":Envelope>";
}

void TBoletoW_BancoBrasil::DefinirURL() {
  // Comes before Authorization so that an unsupported operation raises before a token is
  // requested.
  DefinirServicoEAction();
  Authorization();
  VersaoServico = DFeSSL->VersaoDF;
}

void TBoletoW_BancoBrasil::DefinirServicoEAction() {
  const TOperacao operacao = DFeSSL->Operacao;
  if (operacao != TOperacao::tpInclui) throw EVidoZizaveWSException(TextoOperacaoNaoOferecida(ClassName(), operacao));
  const std::string acao = "registrarBoleto";
  // The host and the action are joined with a slash, so the host in the resource must not end in
  // one. Sandbox writes no address.
  switch (DFeSSL->Ambiente) {
    case TTipoAmbienteWS::tawsProducao: WebServiceURL().URLProducao = HostProducao + "/" + acao; break;
    case TTipoAmbienteWS::tawsHomologacao: WebServiceURL().URLHomologacao = HostHomologacao + "/" + acao; break;
    case TTipoAmbienteWS::tawsSandBox: break;
  }
  // Read only after the switch, as the address has to be in its slot before GetURL can pick it up.
  Servico = WebServiceURL().GetURL();
  SoapAction = acao;
}

// Leaves the body without a wrapping element: the sch:requisicao group opened in GerarDados is
// already its root.
void TBoletoW_BancoBrasil::RootElement() {
  RootElementAbertura.clear();
  RootElementFechamento.clear();
}

// Asks for a token on each call, and lets ObterToken's exception through, in which case the
// previous header value stays.
void TBoletoW_BancoBrasil::Authorization() { HeaderAuthorization = "Authorization: Bearer " + ObterToken(); }

// Adds nothing: the bearer token travels in HeaderAuthorization, set by Authorization.
void TBoletoW_BancoBrasil::GerarHeader() {}

void TBoletoW_BancoBrasil::GerarDados() {
  // With no title, the generator is left untouched.
  if (Titulos == nullptr) return;
  vero::documents::TGerador& gerador = Gerador();
  gerador.GerarGrupo("sch:requisicao");
  const TOperacao operacao = DFeSSL->Operacao;
  if (operacao != TOperacao::tpInclui) throw EVidoZizaveWSException(TextoOperacaoNaoOferecida(ClassName(), operacao));
  // Aggregate initialisation, so the values must follow the order of the struct's fields. The
  // default key is copied; the title and its owner are borrowed and must outlive the call to
  // GerarLinhasSOAP.
  const TRequisicaoBB requisicao{Boleto, Titulos, ChaveUsuarioPadrao};
  GerarLinhasSOAP(gerador, requisicao, kRequisicaoBB);
  gerador.GerarGrupo("/sch:requisicao");
}

std::string TBoletoW_BancoBrasil::ObterToken() {
  TOAuth* oauth = OAuth();
  // With no token client the result is an empty string, not an exception.
  if (oauth == nullptr) return {};
  // The grant type must be set before the next line, which reads it back to build the parameters.
  oauth->SetGrantType("client_credentials");
  oauth->ParamsOAuth = "grant_type=" + oauth->GrantType() + "&" + "scope" + "=" + oauth->Scope();
  if (oauth->GerarToken()) return oauth->Token;
  // Raising here stops DefinirURL, so a failed token request ends the operation with the
  // communication error in its message.
  throw EVidoZizaveWSException(std::string(ClassName()) + "Erro ao gerar token de Autenticação: " +
                               oauth->ErroComunicacao);
}

TRetornoEnvio_BancoBrasil::TRetornoEnvio_BancoBrasil(TVidoZizave* ABoleto)
    : TRetornoEnvioSOAP(ABoleto), NamespaceRegistro(ServicoBB("NamespaceRegistro")) {}

bool TRetornoEnvio_BancoBrasil::RetornoEnvio(int AIndex) {
  // Keeps only the content of the SOAP body, so the base class works on the bank's own answer. The
  // prefix is matched as the literal text "SOAP-ENV", which differs from the "soapenv" of the
  // request.
  SetRetWS(vero::rtl::Trim(vero::foundation::SeparaDados(RetWS(), "SOAP-ENV:Body")));
  return TRetornoEnvioSOAP::RetornoEnvio(AIndex);
}

// Returns false on any exception, keeping what was assigned before it. A true result doesn't mean
// that the title was registered: the bank's code and message in the record tell that.
bool TRetornoEnvio_BancoBrasil::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  try {
    vero::documents::TLeitor& leitor = Leitor();
    // Two replacements turn <ns0:resposta xmlns:ns0="N"> into <resposta xmlns:ns0="N"> and then
    // into <resposta>. The first one spares the declaration, where "ns0" is followed by an equals
    // sign, so the second still finds it whole.
    std::string texto = vero::rtl::StringReplace(leitor.Arquivo(), "ns0:", "", vero::rtl::rfReplaceAll);
    texto = vero::rtl::StringReplace(texto, " xmlns:ns0=\"" + NamespaceRegistro + "\"", "", vero::rtl::rfReplaceAll);
    leitor.SetArquivo(texto);
    // An answer without this group leaves the record as it came, with not even the HTTP status
    // copied, and still counts as read.
    if (leitor.LerGrupo(1, "resposta").empty()) return true;
    ARetornoWS->HTTPResultCode = HTTPResultCode;
    ARetornoWS->DadosEnvio = DadosEnvio;
    ARetornoWS->Header.Operacao = Boleto->Configuracoes()->WebService()->Operacao;
    // Runs after LerGrupo has selected the answer group, from which these elements are read.
    for (const TCampoRetornoBB& c : kRetornoBB)
      c.Atribuir(*ARetornoWS, leitor.LerCampo(vero::documents::TFormatoCampo::fcTexto, c.Elemento).AsString());
    return true;
  } catch (...) {
    // An unreadable answer stays recorded as received.
    return false;
  }
}

std::unique_ptr<TBoletoWSClass> CriarBoletoW_BancoBrasil(TBoletoWS* ABoletoWS) {
  return CriarClienteSOAP<TBoletoW_BancoBrasil>(ABoletoWS);
}

std::unique_ptr<TRetornoEnvioClass> CriarRetornoEnvio_BancoBrasil(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_BancoBrasil>(ABoleto);
}

}  // namespace vero::boleto::ws
