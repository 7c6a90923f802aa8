#include "documents/nfse/providers/SigISS/SigISSProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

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
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::MaxRpsLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The message is the body; the action the city's SoapAction (the client's
// namespace here) + "#" + the operation.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view acao) {
  return {.Metodo = m, .Forma = TFormaMensagem::Direta, .Acao = TFormaAcao::Modelo, .TextoAcao = acao};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmGerar, "{NameSpace}#GerarNota"),
    Op(TMetodo::tmConsultarNFSe, "{NameSpace}#ConsultarNotaPrestador"),
    Op(TMetodo::tmCancelarNFSe, "{NameSpace}#CancelarNota"),
};
constexpr TOperacaoSoap kOperacoes103[] = {
    Op(TMetodo::tmGerar, "{NameSpace}#GerarNota"),
    Op(TMetodo::tmConsultarNFSe, "{NameSpace}#ConsultarNfseServicoPrestado"),
    Op(TMetodo::tmCancelarNFSe, "{NameSpace}#CancelarNota"),
};
constexpr std::string_view kDeclaracoes[] = {
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"",
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"",
    "xmlns:urn=\"{NameSpace}\"",
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::ConverteANSItoUTF8},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .FonteNameSpace = TFonteNameSpace::SoapActionCidade,
    .Declaracoes = kDeclaracoes,
    // The RPS, the query and the cancellation carry the password.
    .SegredosNaMensagem = true,
};
constexpr TDefinicaoClienteSoap kCliente103{
    .Operacoes = kOperacoes103,
    .Limpeza = kLimpeza,
    .FonteNameSpace = TFonteNameSpace::SoapActionCidade,
    .Declaracoes = kDeclaracoes,
    .SegredosNaMensagem = true,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};
constexpr TVersaoNFSe kVersoes101[] = {TVersaoNFSe::ve101};
constexpr TVersaoNFSe kVersoes103[] = {TVersaoNFSe::ve103};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

std::string SemAmpEscapado(const std::string& s) {
  return vero::rtl::StringReplace(s, "&amp;", "&", vero::rtl::rfReplaceAll);
}

// A text of an item that reports no failure.
bool TextoDeErro(const std::string& t) {
  return !t.empty() && t != "Sem erros" && t.find("sucesso") == std::string::npos;
}

// The issuer's values the messages carry, trimmed.
struct TCredenciais {
  std::string ccm, cnpj, senha, cpf;
};
TCredenciais Credenciais(TVozuNFSeX& AComponente) {
  const auto& e = AComponente.Configuracoes().Geral().Emitente();
  return {vero::rtl::Trim(e.InscMun), vero::rtl::Trim(e.CNPJ), vero::rtl::Trim(e.WSSenha), vero::rtl::Trim(e.WSUser)};
}

// The messages of version 1.03 in the city's namespace of the environment.
std::string NameSpace103(TVozuNFSeX& AComponente) { return InfoDoAmbiente(&AComponente).NameSpace; }

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSigISS{
    .Geral = kGeral,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceSigISS,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SigISS",
    .Leitor = "TNFSeR_SigISS",
};
extern const TDefinicaoProvedor kDefinicaoSigISS101{
    .Versoes = kVersoes101,
    .Escritor = "TNFSeW_SigISS101",
    .Leitor = "TNFSeR_SigISS101",
};
extern const TDefinicaoProvedor kDefinicaoSigISS103{
    .Versoes = kVersoes103,
    .Operacoes = &kCliente103,
    .Escritor = "TNFSeW_SigISS103",
    .Leitor = "TNFSeR_SigISS103",
};

std::string TVozuNFSeProviderSigISS::LimparRetorno(const std::string& ARetorno) {
  static constexpr std::string_view kTipos[] = {
      " xmlns:ns1=\"urn:sigiss_ws\"",
      " xsi:type=\"tns:tcDadosNota\"",
      " xsi:type=\"tns:tcRetornoNota\"",
      " xsi:type=\"xsd:int\"",
      " xsi:type=\"xsd:string\"",
      " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"tns:tcEstruturaDescricaoErros[1]\"",
      " xsi:type=\"tns:tcEstruturaDescricaoErros\"",
  };
  std::string t = ARetorno;
  for (std::string_view de : kTipos) t = vero::rtl::StringReplace(t, std::string(de), "", vero::rtl::rfReplaceAll);
  return vero::rtl::StringReplace(t, "&", "&amp;", vero::rtl::rfReplaceAll);
}

void TVozuNFSeProviderSigISS::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio(AParams.Xml);
}

void TVozuNFSeProviderSigISS::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                     const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  if (lista == nullptr) lista = Filho(ARaiz, "Mensagens");
  if (lista == nullptr) lista = ARaiz;
  for (const TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem)) {
    const std::string id = Texto(item, "id");
    const std::string erro = Texto(item, "DescricaoErro");
    const std::string processo = Texto(item, "DescricaoProcesso");
    const bool ehErro = TextoDeErro(erro) && TextoDeErro(processo) && (id.empty() || id[0] != 'A');
    if (!ehErro && processo.empty()) continue;
    TNFSeEventoCollectionItem& e = ehErro ? *AResposta.Erros().New() : *AResposta.Alertas().New();
    e.Codigo = id;
    e.Descricao = processo;
    e.Correcao = erro;
  }
}

template <typename F>
void TVozuNFSeProviderSigISS::LerRetorno(TNFSeWebserviceResponse& AResposta, F ALer) {
  if (AResposta.XmlRetorno().empty()) {
    Erro(AResposta, "X201", "WebService retornou um XML vazio.");
    return;
  }
  AResposta.SetXmlRetorno(LimparRetorno(AResposta.XmlRetorno()));
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "DescricaoErros", "item");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  ALer(raiz);
}

void TVozuNFSeProviderSigISS::LerResultado(const TVozuXmlNode* ARetorno, TNFSeWebserviceResponse& AResposta) {
  AResposta.Situacao = Texto(ARetorno, "Resultado");
  AResposta.Sucesso = AResposta.Situacao == "1";
  // The run's success is its errors': a result other than "1" with none
  // read would pass for one.
  if (!AResposta.Sucesso && AResposta.Erros().Count() == 0)
    Erro(AResposta, AResposta.Situacao, "Serviço retornou Resultado " + AResposta.Situacao + ".");
}

void TVozuNFSeProviderSigISS::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  LerRetorno(AResposta, [&](TVozuXmlNode* raiz) {
    const TVozuXmlNode* retorno = Filho(raiz, "RetornoNota");
    if (retorno == nullptr) return;
    LerResultado(retorno, AResposta);
    AResposta.Protocolo = Texto(retorno, "autenticidade");
    AResposta.NumeroNota = Texto(retorno, "Nota");
    AResposta.Link = SemAmpEscapado(Texto(retorno, "LinkImpressao"));
  });
}

void TVozuNFSeProviderSigISS::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  if (inf.NumeroIniNFSe.empty()) {
    Erro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  const TCredenciais c = Credenciais(Componente());
  AResposta.SetXmlEnvio("<ConsultarNotaPrestador xmlns=\"" + std::string(kNameSpaceSigISS) + "\"><DadosPrestador>" +
                        Elemento("ccm", c.ccm) + Elemento("cnpj", c.cnpj) + Elemento("senha", c.senha) +
                        "</DadosPrestador>" + Elemento("Nota", inf.NumeroIniNFSe) + "</ConsultarNotaPrestador>");
}

void TVozuNFSeProviderSigISS::TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  LerRetorno(AResposta, [&](TVozuXmlNode* raiz) {
    std::string rps;
    if (const TVozuXmlNode* dados = Filho(raiz, "DadosNota")) {
      rps = Texto(dados, "num_rps");
      AResposta.NumeroRps = rps;
      AResposta.Situacao = Texto(dados, "StatusNFe");
      AResposta.NumeroNota = Texto(dados, "nota");
      AResposta.CodigoVerificacao = AResposta.Protocolo = Texto(dados, "autenticidade");
      AResposta.Link = SemAmpEscapado(Texto(dados, "LinkImpressao"));
    }
    TNotaFiscal* nota = rps.empty() ? nullptr : Componente().NotasFiscais().FindByRps(rps);
    TNotaFiscal& carregada = CarregarXmlNfse(nota, *raiz);
    const std::string nome = fnd::OnlyNumber(AResposta.NumeroNota.empty() ? rps : AResposta.NumeroNota);
    if (!nome.empty()) SalvarXmlNfse(carregada, nome);
  });
}

void TVozuNFSeProviderSigISS::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const TVersaoNFSe versao = VersaoSigISS();
  if (inf.NumeroNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.CodCancelamento.empty()) return Erro(AResposta, "X109", "Código de Cancelamento não informado.");
  if (versao != TVersaoNFSe::ve103 && inf.MotCancelamento.empty())
    return Erro(AResposta, "X110", "Motivo do Cancelamento não informado.");
  const TCredenciais c = Credenciais(Componente());
  const std::string nota = Elemento("nota", inf.NumeroNFSe);
  const std::string motivo = Elemento("cMotivo", inf.CodCancelamento) + Elemento("xMotivo", inf.MotCancelamento) +
                             Elemento("email", inf.email);
  const std::string prestador = Elemento("ccm", c.ccm) + Elemento("cnpj", c.cnpj);
  const std::string abre = "<CancelarNota xmlns=\"" + std::string(kNameSpaceSigISS) + "\">";
  switch (versao) {
    case TVersaoNFSe::ve101:
      AResposta.SetXmlEnvio(abre + "<DadosPrestador>" + prestador + Elemento("senha", c.senha) + "</DadosPrestador>" +
                            "<DescricaoCancelaNota>" + nota + motivo + "</DescricaoCancelaNota></CancelarNota>");
      break;
    case TVersaoNFSe::ve103:
      AResposta.SetXmlEnvio("<CancelarNota xmlns=\"" + fnd::EscaparTextoXml(NameSpace103(Componente())) +
                            "\"><DescricaoCancelaNota>" + prestador + Elemento("cpf", c.cpf) +
                            Elemento("senha", c.senha) + nota + Elemento("cod_cancelamento", inf.CodCancelamento) +
                            Elemento("email", inf.email) + "</DescricaoCancelaNota></CancelarNota>");
      break;
    default:
      AResposta.SetXmlEnvio(abre + "<DadosCancelaNota>" + prestador + Elemento("senha", c.senha) + nota + motivo +
                            "</DadosCancelaNota></CancelarNota>");
  }
}

void TVozuNFSeProviderSigISS::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  LerRetorno(AResposta, [&](TVozuXmlNode* raiz) {
    const TVozuXmlNode* retorno = Filho(raiz, "RetornoNota");
    if (retorno == nullptr) return;
    LerResultado(retorno, AResposta);
    AResposta.NumeroNota = Texto(retorno, "Nota");
    AResposta.Link = SemAmpEscapado(Texto(retorno, "LinkImpressao"));
  });
}

void TVozuNFSeProviderSigISS103::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  const auto& e = Componente().Configuracoes().Geral().Emitente();
  if (inf.NumeroIniNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  if (e.WSUser.empty()) return Erro(AResposta, "X119", "Emitente.WSUser não informado.");
  if (e.WSSenha.empty()) return Erro(AResposta, "X120", "Emitente.WSSenha não informada.");
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  const TCredenciais c = Credenciais(Componente());
  AResposta.SetXmlEnvio("<ConsultarNfseServicoPrestado xmlns=\"" + fnd::EscaparTextoXml(NameSpace103(Componente())) +
                        "\"><ConsultarNfseServicoPrestadoEnvio>" + Elemento("ccm", c.ccm) + Elemento("cnpj", c.cnpj) +
                        Elemento("cpf", c.cpf) + Elemento("senha", c.senha) +
                        Elemento("numero_nfse", inf.NumeroIniNFSe) +
                        "</ConsultarNfseServicoPrestadoEnvio></ConsultarNfseServicoPrestado>");
}

void TVozuNFSeProviderSigISS103::TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  LerRetorno(AResposta, [&](TVozuXmlNode* raiz) {
    const TVozuXmlNode* nfse = Filho(Filho(Filho(raiz, "RetornoNota"), "EspelhoNfse"), "Nfse");
    if (nfse == nullptr) return;
    if (const TVozuXmlNode* id = Filho(nfse, "IdentificacaoNfse")) {
      AResposta.NumeroNota = Texto(id, "Numero");
      AResposta.CodigoVerificacao = AResposta.Protocolo = Texto(id, "CodigoVerificacao");
      AResposta.Link = SemAmpEscapado(Texto(id, "LinkImpressao"));
      AResposta.Situacao = Texto(id, "StatusNfse");
    }
    const TVozuXmlNode* dados = Filho(nfse, "DadosNfse");
    if (dados == nullptr) return;
    AResposta.NumeroRps = Texto(dados, "RpsNumero");
    TNotaFiscal* nota = AResposta.NumeroRps.empty() ? nullptr : Componente().NotasFiscais().FindByRps(AResposta.NumeroRps);
    TNotaFiscal& carregada = CarregarXmlNfse(nota, fnd::SeparaDados(raiz->OuterXml(), "RetornoNota"));
    const std::string nome = fnd::OnlyNumber(AResposta.NumeroNota.empty() ? AResposta.NumeroRps : AResposta.NumeroNota);
    if (!nome.empty()) SalvarXmlNfse(carregada, nome);
  });
}

}  // namespace vero::documents::nfse
