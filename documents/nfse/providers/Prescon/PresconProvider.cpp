#include "documents/nfse/providers/Prescon/PresconProvider.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using SC = TConfigSchemas;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    // The system answers no query by NFS-e number: the query after a
    // cancellation would only fail a cancellation that succeeded.
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "2"),  // meLoteSincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComMotivo>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRps>(), "1"),  // JSON
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoNFSe>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarFaixaNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::GerarToken>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

constexpr std::string_view kXsi[] = {"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""};
// The provider writes the whole operation element; the Body's content is
// the answer.
constexpr TOperacaoSoap Op(TMetodo m) {
  return {.Metodo = m, .NameSpace = TLocalNameSpace::Nenhum, .Forma = TFormaMensagem::Direta,
          .Declaracoes = kXsi};
}
constexpr TOperacaoSoap kOperacoes[] = {
    // Every sending mode reaches the one batch operation.
    Op(TMetodo::tmRecepcionar), Op(TMetodo::tmRecepcionarSincrono), Op(TMetodo::tmGerar), Op(TMetodo::tmTeste),
    Op(TMetodo::tmConsultarNFSePorFaixa), Op(TMetodo::tmCancelarNFSe), Op(TMetodo::tmGerarToken),
};
// The document by its verification code, in the provider's query string.
constexpr TOperacaoRest kOperacoesRest[] = {
    {.Metodo = TMetodo::tmConsultarNFSePorRps, .Path = "{Path}", .MetodoHTTP = "GET", .Corpo = TCorpoRest::Nenhum},
};
// A REST answer, the NFS-e document, passes the base step unchanged; its
// entities stay, as decoding them would break the document ("&amp;" in a
// link): only the SOAP answers' escaped texts are decoded.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::PararSeTiver, {}, {}, "<NfeCabe"},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .OperacoesRest = kOperacoesRest,
    // The token and the password travel inside the operation element.
    .SegredosNaMensagem = true,
};

constexpr std::string_view kEncoding =
    " soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"";

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

// One string parameter, its text as given (already XML text).
std::string Parametro(std::string_view nome, const std::string& texto) {
  return "<" + std::string(nome) + " xsi:type=\"xsd:string\">" + texto + "</" + std::string(nome) + ">";
}
std::string Operacao(std::string_view nome, const std::string& parametros) {
  return "<" + std::string(nome) + std::string(kEncoding) + ">" + parametros + "</" + std::string(nome) + ">";
}

bool InteiroPositivo(const std::string& t) {
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return false;
  return t.find_first_not_of('0') != std::string::npos;
}

struct TCodigoPrescon {
  std::string_view Codigo;
  std::string_view Texto;
};
constexpr TCodigoPrescon kCodigos[] = {
    {"L001",
     "Usuário ou senha inválidos. Verificar com o responsável do uso do sistema se os dados de usuário e senha estão "
     "corretos"},
    {"S000", "Erro na estrutura do JSON"},
    // Both as the system's table has them.
    {"S001", "Campo NumeroNota não encontrado no arquivo JSON"},
    {"S002", "Campo NumeroNota não encontrado no arquivo JSON"},
    {"S003", "Campo DataEmissao não encontrado no arquivo JSON"},
    {"S9999",
     "Erro no formato do arquivo enviado. Verificar se o JSON enviado está de acordo, com os campos definidos na "
     "documentação."},
    {"S045",
     "Consta numeração no arquivo enviado que já foi gravada no banco de dados. Verificar o arquivo enviado, se as "
     "numerações contidas no JSON enviado encontram-se gravadas no sistema"},
    {"ATV",
     "Consta no arquivo enviado notas onde o código de atividade mencionada não pertence a empresa. Verificar as "
     "atividades que podem ser utilizadas no envio, no menu->Relatórios->Minhas Atividades, do sistema Web."},
};
// S004 to S037: "Campo <name> não encontrado no arquivo JSON"; no S024 nor
// S036.
constexpr std::string_view kCamposAusentes[] = {
    "NomeTomador",       "tipoDocTomador",    "documentoTomador", "InscricaoEstadualTomador",
    "logradouroTomador", "numeroTomador",     "complementoTomador", "bairroTomador",
    "cidadeTomador",     "ufTomador",         "PAISTomador",      "emailTomador",
    "logradouroServico", "CEPTomador",        "numeroServico",    "complementoServico",
    "bairroServico",     "cidadeServico",     "ufServico",        "issRetido",
    "",                  "observação",        "INSS",             "IRPJ",
    "CSLL",              "COFINS",            "PISPASEP",         "CEPServico",
    "PAISServico",       "descrição",         "atividade",        "valor",
    "",                  "deducaoMaterial",
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoPrescon{
    .Geral = kGeral,
    .Schemas = kSchemas,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Prescon",
    .Leitor = "TNFSeR_Prescon",
};

std::string CodigoErroDescricaoPrescon(const std::string& ATexto, std::string_view AEmail) {
  std::string codigo = ATexto.substr(0, ATexto.find('-'));
  std::string n;
  if ((codigo.starts_with("DT") || codigo.starts_with("NF")) && codigo.size() > 2 &&
      codigo.find_first_not_of("0123456789", 2) == std::string::npos) {
    n = codigo.substr(2);
    codigo.resize(2);
  }
  if (codigo == "DT")
    return "Erro na sequência das Data onde " + n + " é o número da NF." +
           " Verificar com o responsável pela geração do arquivo JSON se data de emissão está de forma sequencial.";
  if (codigo == "NF")
    return "Erro na sequência das Notas Fiscais onde " + n + " é o número da NF." +
           " Verificar com o responsável pela geração do  arquivo JSON se a numeração das notas fiscais estão de "
           "forma sequencial.";
  if (codigo == "L002")
    // The address is the services file's; without one no empty brackets.
    return "Erro interno. Entrar em contato com o suporte da Prescon Informaática." +
           (AEmail.empty() ? std::string() : "(" + std::string(AEmail) + ")");
  for (const TCodigoPrescon& c : kCodigos)
    if (c.Codigo == codigo) return std::string(c.Texto);
  if (codigo.size() == 4 && codigo[0] == 'S' && codigo.find_first_not_of("0123456789", 1) == std::string::npos) {
    const int i = std::stoi(codigo.substr(1)) - 4;
    if (i >= 0 && i < static_cast<int>(std::size(kCamposAusentes)) && !kCamposAusentes[i].empty())
      return "Campo " + std::string(kCamposAusentes[i]) + " não encontrado no arquivo JSON";
  }
  if (vero::rtl::UpperCase(codigo) == "ERRO")
    return "Ocorreu um erro no provedor, sem retorno do motivo. Entre em contato com o provedor.";
  return {};
}

std::string TVozuNFSeProviderPrescon::EmailSuporte() {
  return GetConfigGeral().Params.ValorParametro("EmailSuporte");
}

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderPrescon::CriarServiceClient(TMetodo AMetodo) {
  const bool emissao = AMetodo == TMetodo::tmRecepcionarSincrono || AMetodo == TMetodo::tmGerar ||
                       AMetodo == TMetodo::tmTeste;
  return TVozuNFSeProviderPresconBase::CriarServiceClient(emissao ? TMetodo::tmRecepcionar : AMetodo);
}

void TVozuNFSeProviderPrescon::Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::GerarToken)
    return PrepararGerarToken(static_cast<TNFSeGerarTokenResponse&>(AResposta));
  TVozuNFSeProviderPresconBase::Preparar(AServico, AResposta);
}

void TVozuNFSeProviderPrescon::TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::GerarToken)
    return TratarRetornoGerarToken(static_cast<TNFSeGerarTokenResponse&>(AResposta));
  TVozuNFSeProviderPresconBase::TratarRetorno(AServico, AResposta);
}

std::string TVozuNFSeProviderPrescon::TratarQuebraDeLinha(const std::string& ATexto, const std::string&) {
  if (vero::rtl::Trim(ATexto).empty()) return ATexto;
  return vero::rtl::StringReplace(fnd::ChangeLineBreak(ATexto, "&#10;"), "&amp;#10;", "&#10;", vero::rtl::rfReplaceAll);
}

void TVozuNFSeProviderPrescon::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.Clear();
  Path.clear();
  TNotasFiscais& notas = Componente().NotasFiscais();
  for (int i = 0; i < notas.Count(); ++i) {
    if (!InteiroPositivo(notas.Items(i).NFSe().Numero)) {
      Erro(AResposta, "X999",
           "Número da NFSe não informado. Utilize o ConsultarNFSePorFaixa para receber o próximo número do "
           "provedor.");
      return;
    }
  }
  const std::string& token = Componente().Configuracoes().Geral().Emitente().WSChaveAutoriz;
  if (token.empty()) {
    Erro(AResposta, "X125", "Emitente.WSChaveAutoriz não informada.");
    return;
  }
  // The notes' JSON as XML text; its line breaks stay character references.
  const std::string json = vero::rtl::StringReplace(fnd::EscaparTextoXml(AParams.Xml), "&amp;#10;", "&#10;", vero::rtl::rfReplaceAll);
  AResposta.SetXmlEnvio(Operacao("setInvoice", Parametro("strJsonInvoice", json) +
                                                   Parametro("strToken", fnd::EscaparTextoXml(token))));
}

void TVozuNFSeProviderPrescon::PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) {
  const TtpConsulta tipo = AResposta.InfConsultaNFSe().tpConsulta;
  AResposta.Clear();
  AResposta.InfConsultaNFSe().tpConsulta = tipo;
  Path.clear();
  const std::string& token = Componente().Configuracoes().Geral().Emitente().WSChaveAutoriz;
  if (token.empty()) {
    Erro(AResposta, "X125", "Emitente.WSChaveAutoriz não informada.");
    return;
  }
  AResposta.Metodo = TMetodo::tmConsultarNFSePorFaixa;
  AResposta.SetXmlEnvio(Operacao("getNextInvoice", Parametro("strToken", fnd::EscaparTextoXml(token))));
}

void TVozuNFSeProviderPrescon::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (Componente().Configuracoes().Geral().Emitente().WSChaveAutoriz.empty()) {
    Erro(AResposta, "X125", "Emitente.WSChaveAutoriz não informada.");
    return;
  }
  if (AResposta.CodVerificacao.empty()) {
    Erro(AResposta, "X117", "Código de Verificação/Validação não informado.");
    return;
  }
  Path = "?codigo=" + fnd::EncodeURLElement(AResposta.CodVerificacao) + "&nome=xml";
  AResposta.SetXmlEnvio("");
}

void TVozuNFSeProviderPrescon::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  Path.clear();
  if (inf.NumeroNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.MotCancelamento.empty()) return Erro(AResposta, "X110", "Motivo do Cancelamento não informado.");
  if (emitente.WSChaveAutoriz.empty()) return Erro(AResposta, "X125", "Emitente.WSChaveAutoriz não informada.");
  if (emitente.InscMun.empty()) return Erro(AResposta, "X129", "Emitente.InscMun não informada.");
  auto item = std::make_unique<fnd::TVozuJSONObject>();
  item->AddMember("im", emitente.InscMun, true);
  item->AddMember("numeroNota", inf.NumeroNFSe, true);
  item->AddMember("motivoCancelamento", inf.MotCancelamento, true);
  fnd::TVozuJSONArray lista;
  lista.AddItemJSONObject(std::move(item));
  AResposta.SetXmlEnvio(Operacao("setCancelNfeOnly",
                                 Parametro("strJsonCancelInvoice", fnd::EscaparTextoXml(lista.ToJSON())) +
                                     Parametro("strToken", fnd::EscaparTextoXml(emitente.WSChaveAutoriz))));
}

void TVozuNFSeProviderPrescon::PrepararGerarToken(TNFSeGerarTokenResponse& AResposta) {
  AResposta.Clear();
  Path.clear();
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  if (emitente.InscMun.empty()) return Erro(AResposta, "X129", "Emitente.InscMun não informada.");
  if (emitente.WSSenha.empty()) return Erro(AResposta, "X120", "Emitente.WSSenha não informada.");
  AResposta.SetXmlEnvio(Operacao("getToken", Parametro("strInscricaoMunicipal", fnd::EscaparTextoXml(emitente.InscMun)) +
                                                 Parametro("strSenha", fnd::EscaparTextoXml(emitente.WSSenha))));
}

void TVozuNFSeProviderPrescon::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                      const std::string& ALista, const std::string&) {
  if (ARaiz == nullptr) return;
  for (const TVozuXmlNode* no : ARaiz->ChildNodes().FindAllLocal(ALista)) {
    const std::string msg = leitura::Texto(no, "retorno");
    if (msg.empty()) continue;
    if (msg.starts_with("Sucesso") || msg == "Notas canceladas com sucesso" || msg.starts_with("[{") ||
        msg.starts_with("{\""))
      continue;
    if (ALista == "getTokenResponse" && msg.size() == 32 && msg.find(' ') == std::string::npos) continue;
    if (ALista == "getNextInvoiceResponse" && InteiroPositivo(msg)) continue;
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = msg;
    e.Descricao = CodigoErroDescricaoPrescon(msg, EmailSuporte());
    e.Correcao.clear();
  }
}

std::optional<std::string> TVozuNFSeProviderPrescon::LerRetorno(TNFSeWebserviceResponse& AResposta,
                                                                const std::string& AElemento,
                                                                std::string_view ACodigoFalta,
                                                                std::string_view ATextoFalta) {
  if (AResposta.XmlRetorno().empty()) {
    Erro(AResposta, "X201", "WebService retornou um XML vazio.");
    return std::nullopt;
  }
  try {
    TVozuXmlDocument doc;
    doc.LoadFromXml("<grupo>" + AResposta.XmlRetorno() + "</grupo>");
    ProcessarMensagemErros(doc.Root(), AResposta, AElemento, "retorno");
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    const TVozuXmlNode* no = leitura::Filho(doc.Root(), AElemento);
    if (no == nullptr) {
      Erro(AResposta, ACodigoFalta, ATextoFalta);
      return std::nullopt;
    }
    if (!AResposta.Sucesso) return std::nullopt;
    return leitura::Texto(no, "retorno");
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
    return std::nullopt;
  }
}

void TVozuNFSeProviderPrescon::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  const std::optional<std::string> t =
      LerRetorno(AResposta, "setInvoiceResponse", "X202", "Lista de NFSe não encontrada! (ListaNfse)");
  if (!t) return;
  const auto palavra = [&t](std::string_view marca) -> std::optional<std::string> {
    const size_t p = t->find(marca);
    if (p == std::string::npos) return std::nullopt;
    const std::string resto = vero::rtl::Trim(t->substr(p + marca.size()));
    const size_t branco = resto.find(' ');
    // With no blank after it nothing is taken.
    if (branco == std::string::npos) return std::string();
    return resto.substr(0, branco);
  };
  if (const auto n = palavra("Nota:"); n && InteiroPositivo(*n)) AResposta.NumeroNota = *n;
  if (const auto c = palavra("cod.Autenticação:")) AResposta.CodigoVerificacao = *c;
  if (!AResposta.NumeroNota.empty() && !AResposta.CodigoVerificacao.empty())
    AResposta.Link = Componente().LinkNFSe(AResposta.NumeroNota, AResposta.CodigoVerificacao, "", "", "");
}

void TVozuNFSeProviderPrescon::TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) {
  const std::optional<std::string> t =
      LerRetorno(AResposta, "getNextInvoiceResponse", "X213", "Não foi retornado nenhum Token.");
  if (!t) return;
  AResposta.NumeroNota = *t;
  // No number is no success.
  if (AResposta.NumeroNota.empty()) Erro(AResposta, "X213", "Não foi retornado nenhum Token.");
}

void TVozuNFSeProviderPrescon::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const std::optional<std::string> t =
      LerRetorno(AResposta, "setCancelNfeOnlyResponse", "X209", "Retorno do Cancelamento não encontrado.");
  if (t) AResposta.RetCancelamento().MSgCanc = *t;
}

void TVozuNFSeProviderPrescon::TratarRetornoGerarToken(TNFSeGerarTokenResponse& AResposta) {
  const std::optional<std::string> t =
      LerRetorno(AResposta, "getTokenResponse", "X213", "Não foi retornado nenhum Token.");
  if (!t) return;
  AResposta.Token = *t;
  if (AResposta.Token.empty()) Erro(AResposta, "X213", "Não foi retornado nenhum Token.");
}

void TVozuNFSeProviderPrescon::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.XmlRetorno().empty()) return Erro(AResposta, "X201", "WebService retornou um XML vazio.");
  try {
    TVozuXmlDocument doc;
    doc.LoadFromXml(AResposta.XmlRetorno());
    TVozuXmlNode* raiz = doc.Root();
    if (raiz == nullptr)
      return Erro(AResposta, "X999", "Erro de Conexão: Webservice não retornou informações");
    const std::string numero = leitura::Texto(raiz, "numeroNota");
    TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(numero), *raiz);
    SalvarXmlNfse(nota, fnd::OnlyNumber(nota.NFSe().Numero));
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
