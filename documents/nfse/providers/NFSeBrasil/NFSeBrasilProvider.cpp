#include "documents/nfse/providers/NFSeBrasil/NFSeBrasilProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using S = TVozuNFSeXServicosDispobilizados;
using A = TVozuNFSeXAutenticacao;
using MD = TConfigMsgDados;
using SC = TConfigSchemas;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarSituacaoAposEnvio>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerCertificado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarSituacao>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::TestarEnvio>(), "1"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::Prefixo>(), "xs"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSe, &TDocElement::ElementoDoc>(), "ConsultarNfsePorRpsEnvio"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// Every call: one method of tm_lote_rps_service, the encoding style on its
// element, the message in its typed parameter, then the city, the CNPJ and
// the hash (the access key in lower case).
constexpr std::string_view kEstilo = " soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"";
constexpr std::string_view kAutenticacao =
    "<codMunicipio xsi:type=\"xsd:string\">{CodIBGE}</codMunicipio>"
    "<cnpjPrestador xsi:type=\"xsd:string\">{CNPJ}</cnpjPrestador>"
    "<hashValidador xsi:type=\"xsd:string\">{ChaveAcesso|minusculas}</hashValidador>";
constexpr std::string_view kXml = "xml xsi:type=\"xsd:string\"";
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view argumento, TFormaMensagem forma,
                           std::string_view resposta2 = {}, std::string_view sufixo = {}) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = sufixo, .Prefixo = "urn",
          .NameSpace = TLocalNameSpace::Nenhum, .ArgMensagem = argumento, .Forma = forma,
          .Acao = TFormaAcao::NameSpaceCardinal, .Resposta1 = "return", .Resposta2 = resposta2,
          .Depois = kAutenticacao, .Atributos = kEstilo};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "tm_lote_rps_service.importarLoteRPS", kXml, TFormaMensagem::CDATA, "RespostaLoteRps"),
    Op(TMetodo::tmConsultarLote, "tm_lote_rps_service.consultarLoteRPS", "protocolo", TFormaMensagem::Escapada),
    Op(TMetodo::tmConsultarNFSePorRps, "tm_lote_rps_service.consultarRPS", "numeroRPS", TFormaMensagem::Escapada),
    Op(TMetodo::tmConsultarNFSe, "tm_lote_rps_service.consultarNFSE", "numeroNFSE", TFormaMensagem::Escapada,
       "ConsultarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "tm_lote_rps_service.cancelarNFSE", "numeroNFSE", TFormaMensagem::Escapada,
       "ConsultarNfseResposta"),
    // The element ends in "Request", the action does not.
    Op(TMetodo::tmTeste, "tm_lote_rps_service.testarLoteRPS", kXml, TFormaMensagem::Escapada, "RespostaLoteRps",
       "Request"),
};
constexpr std::string_view kDeclaracoes[] = {
    "xmlns:urn=\"urn:loterpswsdl\"",
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"",
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"",
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::ConverteANSItoUTF8},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverTodasDeclaracoesXML},
    {TPassoLimpeza::RemoverTodasDeclaracoesXML},
    {TPassoLimpeza::RemoverCDATA},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::Substituir, "R$", ""},
    {TPassoLimpeza::Substituir, "&", "&amp;"},
    {TPassoLimpeza::Substituir, "]]", ""},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceNFSeBrasil,
    .NameSpaceHomologacao = kNameSpaceNFSeBrasil,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .Declaracoes = kDeclaracoes,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

bool TemDigito(const std::string& t) {
  for (char c : t)
    if (c >= '0' && c <= '9') return true;
  return false;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoNFSeBrasil{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Schemas = kSchemas,
    .Schema = "rps.xsd",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_NFSeBrasil",
    .Leitor = "TNFSeR_NFSeBrasil",
};

void TVozuNFSeProviderNFSeBrasil::AjustarConfiguracao() {
  const bool producao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 1;
  // Written as name="value": the closing quote and the xsi declaration
  // come with the value.
  SetXmlNameSpace(std::string(producao ? kEsquemaNFSeBrasilProducao : kEsquemaNFSeBrasilHomologacao) +
                  "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance");
}

std::string TVozuNFSeProviderNFSeBrasil::NormalizarRetorno(const std::string& ARetorno) {
  if (ARetorno.find("RespostaLoteRps") != std::string::npos) return ARetorno;
  return vero::foundation::ParseText("<a><RespostaLoteRps><erros><erro>" +
                                         vero::foundation::SeparaDados(ARetorno, "return") +
                                         "</erro></erros></RespostaLoteRps></a>",
                                     true, true);
}

void TVozuNFSeProviderNFSeBrasil::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  if (AResposta.ModoEnvio == TmodoEnvio::meLoteSincrono || AResposta.ModoEnvio == TmodoEnvio::meUnitario)
    AdicionarErro(AResposta, "X001", "Serviço não implementado pelo Provedor.");
  const int n = Componente().NotasFiscais().Count();
  if (n == 0) AdicionarErro(AResposta, "X002", "Nenhum RPS adicionado ao componente.");
  if (n > AResposta.MaxRps)
    AdicionarErro(AResposta, "X003",
                  "Conjunto de RPS transmitidos (máximo de " + std::to_string(AResposta.MaxRps) + " RPS)" +
                      " excedido. Quantidade atual: " + std::to_string(n));
  if (AResposta.Erros().Count() > 0) return;
  TNFSeParamsResponse p;
  const TDocElement& el = GetConfigMsgDados().LoteRps;
  DeclararNameSpace(el, p);
  std::string lista = ListaRps(AResposta, GetConfigAssinar().Rps);
  if (AResposta.Erros().Count() > 0) return;
  p.Xml = vero::foundation::ChangeLineBreak(lista, "");
  p.TagEnvio = el.ElementoDoc;
  if (GetConfigMsgDados().NameSpaceRpsNoLote) p.NameSpace2 = p.NameSpace;
  p.Versao = " versao=\"1.00\"";
  const std::string& id = GetConfigGeral().NomeAtributoId;
  p.IdAttr = id.empty() ? std::string() : " " + id + "=\"" + vero::foundation::EscaparTextoXml(AResposta.Lote) + "\"";
  GerarMsgDadosEmitir(AResposta, p);
}

void TVozuNFSeProviderNFSeBrasil::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& p) {
  const std::string& T = p.Prefixo2;
  const std::string& R = p.TagEnvio;
  if (AResposta.ModoEnvio != TmodoEnvio::meLoteAssincrono) {
    AResposta.SetXmlEnvio("<" + p.Prefixo + R + p.NameSpace + ">" + p.Xml + "</" + p.Prefixo + R + ">");
    return;
  }
  const std::string cidade = std::to_string(Componente().Configuracoes().Geral().CodigoMunicipio());
  AResposta.SetXmlEnvio("<" + R + ">" + "<LoteRps codMunicipio=\"" + cidade + "\"" + p.Versao + p.NameSpace2 +
                        p.IdAttr + ">" + "<" + T + "NumeroLote>" + vero::foundation::EscaparTextoXml(AResposta.Lote) +
                        "</" + T + "NumeroLote>" + "<" + T + "Cnpj>" +
                        vero::foundation::OnlyNumber(CNPJEmitente()) + "</" + T + "Cnpj>" +
                        GetInscMunic(InscMunEmitente(), T) + "<" + T + "QuantidadeRps>" +
                        std::to_string(Componente().NotasFiscais().Count()) + "</" + T + "QuantidadeRps>" + "<" + T +
                        "ListaRps>" + p.Xml + "</" + T + "ListaRps>" + "</LoteRps>" + "</" + R + ">");
}

void TVozuNFSeProviderNFSeBrasil::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "erros", "erro");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  AResposta.Situacao = Texto(raiz, "status");
  const std::string protocolo = Texto(raiz, "protocolo");
  AResposta.Protocolo = TemDigito(protocolo) ? protocolo : std::string();
}

void TVozuNFSeProviderNFSeBrasil::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  AResposta.SetXmlEnvio(AResposta.Protocolo);
}

TVozuXmlNode* TVozuNFSeProviderNFSeBrasil::LerRespostaDasNotas(TNFSeWebserviceResponse& AResposta,
                                                               TVozuXmlDocument& ADoc,
                                                               std::string_view ACodigoSemResposta,
                                                               std::string_view AMensagemSemResposta) {
  if (AResposta.XmlRetorno().empty()) {
    AdicionarErro(AResposta, "X201", "WebService retornou um XML vazio.");
    return nullptr;
  }
  AResposta.Situacao = "3";
  AResposta.SetXmlRetorno(NormalizarRetorno(AResposta.XmlRetorno()));
  ADoc.LoadFromXml(AResposta.XmlRetorno());
  TVozuXmlNode* resposta = ADoc.Root() == nullptr                            ? nullptr
                           : ADoc.Root()->LocalName() == "RespostaLoteRps" ? ADoc.Root()
                                                                            : Filho(ADoc.Root(), "RespostaLoteRps");
  if (resposta == nullptr) {
    AdicionarErro(AResposta, ACodigoSemResposta, AMensagemSemResposta);
    return nullptr;
  }
  ProcessarMensagemErros(resposta, AResposta, "erros", "erro");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  AResposta.Situacao = Texto(resposta, "status");
  return resposta;
}

void TVozuNFSeProviderNFSeBrasil::LerNotas(TNFSeWebserviceResponse& AResposta, TVozuXmlNode& ARaiz,
                                           const std::function<void(TVozuXmlNode& AXml)>& ANota) {
  TVozuXmlNode* notas = Filho(&ARaiz, "notas");
  if (notas == nullptr) {
    AdicionarErro(AResposta, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
    return;
  }
  if (Filho(notas, "nota") == nullptr) {
    AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  for (int i = 0; i < notas->ChildNodes().Count(); ++i) {
    TVozuXmlNode* nota = notas->ChildNodes()[i];
    if (nota->LocalName() != "nota") continue;
    TVozuXmlNode* xml = Filho(nota, "xml");
    if (xml == nullptr) {
      AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    ANota(*xml);
    AResposta.Situacao = "4";
  }
}

void TVozuNFSeProviderNFSeBrasil::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* resposta = LerRespostaDasNotas(AResposta, doc, "X201", "WebService retornou um XML vazio.");
  if (resposta == nullptr) return;
  LerNotas(AResposta, *resposta, [&](TVozuXmlNode& xml) {
    const std::string numero = Texto(Filho(Filho(Filho(&xml, "CompNfse"), "Nfse"), "InfNfse"), "Numero");
    TNotaFiscal& carregada = CarregarXmlNfse(Componente().NotasFiscais().FindByNFSe(numero), xml.OuterXml());
    SalvarXmlNfse(carregada, numero);
  });
}

void TVozuNFSeProviderNFSeBrasil::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  AResposta.SetXmlEnvio(AResposta.NumRPS);
}

void TVozuNFSeProviderNFSeBrasil::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* resposta =
      LerRespostaDasNotas(AResposta, doc, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
  if (resposta == nullptr) return;
  AResposta.Protocolo = Texto(resposta, "protocolo");
  LerNotas(AResposta, *resposta, [&](TVozuXmlNode& xml) {
    TVozuXmlNode* inf = Filho(Filho(Filho(&xml, "CompNfse"), "Nfse"), "InfNfse");
    const TVozuXmlAttribute* id = inf == nullptr ? nullptr : inf->Attributes().Find("Id");
    AResposta.IdNota = id == nullptr ? std::string() : id->Content();
    AResposta.NumeroNota = Texto(inf, "Numero");
    AResposta.CodigoVerificacao = Texto(inf, "CodigoVerificacao");
    const TVozuXmlNode* data = Filho(inf, "DataEmissao");
    if (data != nullptr) AResposta.Data = LerConteudoTag(data, TFormatoCampo::fcDataBr).AsDateTime();
    TNotaFiscal& carregada =
        CarregarXmlNfse(Componente().NotasFiscais().FindByNFSe(AResposta.NumeroNota), xml.OuterXml());
    SalvarXmlNfse(carregada, AResposta.NumeroNota);
  });
}

void TVozuNFSeProviderNFSeBrasil::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  AResposta.SetXmlEnvio(AResposta.InfConsultaNFSe().NumeroIniNFSe);
}

void TVozuNFSeProviderNFSeBrasil::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  AResposta.SetXmlEnvio(AResposta.InfCancelamento().NumeroNFSe);
}

void TVozuNFSeProviderNFSeBrasil::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                         const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  for (int i = 0; i < ARaiz->ChildNodes().Count(); ++i) {
    TVozuXmlNode* no = ARaiz->ChildNodes()[i];
    if (no->LocalName() == ALista) {
      const std::string texto = Texto(no, AMensagem);
      if (texto.empty()) continue;
      TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
      e.Descricao = texto;
    } else if (no->LocalName() == "avisos") {
      const std::string texto = Texto(no, "aviso");
      if (texto.empty()) continue;
      AResposta.Alertas().New()->Descricao = texto;
    }
  }
}

}  // namespace vero::documents::nfse
