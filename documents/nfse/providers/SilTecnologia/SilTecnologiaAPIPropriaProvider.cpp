#include "documents/nfse/providers/SilTecnologia/SilTecnologiaAPIPropriaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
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
using MD = TConfigMsgDados;
using SC = TConfigSchemas;
using E = TtpEvento;
using conv::TMetodo;
using leitura::Elemento;
using leitura::ElementoXml;
using leitura::Filho;
using leitura::Texto;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvio>(), "0"),  // XML files
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetorno>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvioSoap>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetornoSoap>(), "0"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoInf>(), "infNFSe"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoDoc>(), "NFSe"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::EnviarEvento, &TDocElement::ElementoInf>(), "infEvento"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::EnviarEvento, &TDocElement::ElementoDoc>(), "evento"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The note and the events in CDATA in "xml" of the system's operations;
// the substitution event by what it carries; the national queries as
// they are, no element around them.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view seContem = {}) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "xml", .Forma = TFormaMensagem::CDATA, .Resposta1 = "return", .Resposta2 = "Retorno",
          .SeMensagemContem = seContem};
}
constexpr TOperacaoSoap Nua(TMetodo m) {
  return {.Metodo = m, .NameSpace = TLocalNameSpace::Nenhum, .Forma = TFormaMensagem::Direta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmGerar, "NotaFiscalNacionalGerar"),
    Op(TMetodo::tmEnviarEvento, "NotaFiscalNacionalSubstituir", "e105102"),
    Op(TMetodo::tmEnviarEvento, "NotaFiscalNacionalCancelar"),
    Nua(TMetodo::tmConsultarNFSePorRps),
    Nua(TMetodo::tmConsultarNFSePorChave),
    Nua(TMetodo::tmConsultarEvento),
    Nua(TMetodo::tmConsultarDFe),
    Nua(TMetodo::tmConsultarParam),
    Nua(TMetodo::tmObterDANFSE),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceSilTecnologiaAPI,
    .NameSpaceHomologacao = kNameSpaceSilTecnologiaAPI,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

// Its answers are XML.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "protocolo|nNFSe|chaveAcesso|listaMensagens|MensagemErro"},
    {TServicoNFSe::EnviarEvento, "protocolo|listaMensagens|MensagemErro"},
};

// A message is an alert when its code holds "L000" and it has a text or a
// correction; else an error when it has one; else nothing.
void Mensagem(TNFSeWebserviceResponse& r, const std::string& codigo, const std::string& texto,
              const std::string& correcao) {
  if (codigo.empty() && texto.empty()) return;
  if (texto.empty() && correcao.empty()) return;
  TNFSeEventoCollectionItem& m = codigo.find("L000") != std::string::npos ? *r.Alertas().New() : *r.Erros().New();
  m.Codigo = codigo;
  m.Descricao = texto;
  m.Correcao = correcao;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSilTecnologiaAPIPropria{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Schemas = kSchemas,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SilTecnologiaAPIPropria",
    .Leitor = "TNFSeR_SilTecnologiaAPIPropria",
    .Retornos = kRetornos,
};

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderSilTecnologiaAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  // The rows' client, not the national REST one.
  return TVozuNFSeXProvider::CriarServiceClient(AMetodo);
}

std::string TVozuNFSeProviderSilTecnologiaAPIPropria::AjustarMsgDados(TMetodo AMetodo, const std::string& AMsg) {
  if (AMetodo != TMetodo::tmGerar && AMetodo != TMetodo::tmEnviarEvento) return AMsg;
  std::string t = fnd::RemoverDeclaracaoXML(AMsg);
  std::erase(t, '\r');
  std::erase(t, '\n');
  return t;
}

// ======== messages ========

void TVozuNFSeProviderSilTecnologiaAPIPropria::ProcessarMensagemErros(TVozuXmlNode* ARaiz,
                                                                      TNFSeWebserviceResponse& r,
                                                                      const std::string& ALista,
                                                                      const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  if (TVozuXmlNode* lista = Filho(ARaiz, ALista)) {
    bool alguma = false;
    // A message item holds its fields; a bare list's own "mensagem" is
    // its text, not an item.
    for (TVozuXmlNode* m : lista->ChildNodes().FindAllLocal(AMensagem)) {
      if (Filho(m, "codigo") == nullptr && Filho(m, "mensagem") == nullptr && Filho(m, "correcao") == nullptr) continue;
      alguma = true;
      Mensagem(r, Texto(m, "codigo"), Texto(m, "mensagem"), Texto(m, "correcao"));
    }
    if (!alguma) Mensagem(r, Texto(lista, "codigo"), Texto(lista, "mensagem"), Texto(lista, "correcao"));
  }
  auto alerta = [&](TVozuXmlNode* no) {
    const std::string texto = Texto(no, "mensagem");
    if (texto.empty()) return;
    TNFSeEventoCollectionItem& a = *r.Alertas().New();
    a.Codigo = Texto(no, "codigo");
    a.Descricao = texto;
    a.Correcao = Texto(no, "correcao");
  };
  if (TVozuXmlNode* alertas = Filho(ARaiz, "ListaMensagemAlertaRetorno")) {
    const auto itens = alertas->ChildNodes().FindAllLocal(AMensagem);
    if (itens.empty()) alerta(alertas);
    for (TVozuXmlNode* m : itens) alerta(m);
    return;
  }
  const std::string erro = Texto(ARaiz, "MensagemErro");
  if (!erro.empty()) {
    TNFSeEventoCollectionItem& e = *r.Erros().New();
    e.Codigo = Texto(ARaiz, "codigo");
    e.Descricao = erro;
    e.Correcao = Texto(ARaiz, "correcao");
    return;
  }
  if (r.XmlRetorno().substr(0, 20).find("<return>") != std::string::npos) {
    TNFSeEventoCollectionItem& e = *r.Erros().New();
    e.Codigo = "X201";
    e.Descricao = fnd::VozuStr(fnd::SeparaDados(r.XmlRetorno(), "return"));
  }
}

// ======== emission ========

void TVozuNFSeProviderSilTecnologiaAPIPropria::PrepararEmitir(TNFSeEmiteResponse& r) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  if (notas.Count() == 0) AdicionarErro(r, "X002", "Nenhum RPS adicionado ao componente.");
  if (notas.Count() > r.MaxRps)
    AdicionarErro(r, "X003",
                  "Conjunto de DPS transmitidos (máximo de " + std::to_string(r.MaxRps) + " DPS)" +
                      " excedido. Quantidade atual: " + std::to_string(notas.Count()));
  if (r.Erros().Count() != 0) return;
  const TConfigAssinar& assinar = GetConfigAssinar();
  const TDocElement& el = GetConfigMsgDados().XmlRps;
  const std::string idAttr = assinar.AtributoIdDoProvedor ? GetConfigGeral().NomeAtributoId : std::string("ID");
  const bool lote = r.ModoEnvio == TmodoEnvio::meLoteAssincrono || r.ModoEnvio == TmodoEnvio::meLoteSincrono;
  const bool unitario = r.ModoEnvio == TmodoEnvio::meAutomatico || r.ModoEnvio == TmodoEnvio::meUnitario;
  std::string mensagem;
  for (int i = 0; i < notas.Count(); ++i) {
    TNotaFiscal& nota = notas.Items(i);
    std::string xml, alertas;
    GerarXml(nota.NFSe(), xml, alertas);
    xml = fnd::NativeStringToUTF8(xml);
    std::erase(xml, '\r');
    std::erase(xml, '\n');
    if ((assinar.Rps && lote) || (assinar.RpsGerarNFSe && unitario)) {
      try {
        xml = Componente().SSL().Assinar(xml, el.ElementoDoc, el.ElementoInf, "", "",
                                         DefinirIDSignature(xml, el.ElementoInf, idAttr), idAttr);
      } catch (const std::exception& e) {
        AdicionarErro(r, "X801", std::string("Erro ao Assinar: ") + e.what());
        return;
      }
    }
    nota.XmlRps = xml;
    SalvarXmlRps(nota, fnd::OnlyNumber(nota.NFSe().InfID.ID));
    mensagem += xml;
  }
  r.SetXmlEnvio(mensagem);
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderSilTecnologiaAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r, "listaMensagens", "mensagem");
  const std::string dh = Texto(raiz, "dhRecebimento");
  if (!dh.empty()) r.Data = fnd::TextoISOParaDataHora(dh);
  r.Protocolo = Texto(raiz, "protocolo");
  r.Situacao = Texto(raiz, "Status");
  r.NumeroNota = Texto(raiz, "nNFSe");
  r.Link = Texto(raiz, "chaveAcesso");
}

// ======== events ========

void TVozuNFSeProviderSilTecnologiaAPIPropria::PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) {
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  if (ped.chNFSe.empty()) AdicionarErro(r, "X004", "Nenhum Evento adicionado ao componente");
  if (r.Erros().Count() != 0) return;

  TConfiguracoesNFSe& conf = Componente().Configuracoes();
  const std::string doc = fnd::OnlyAlphaNum(conf.Geral().Emitente().CNPJ);
  const std::string autor = padraonacional_interno::AutorEvento(doc);
  const std::string codigo = tpEventoToStr(ped.tpEvento);
  ped.ID = padraonacional_interno::IdPedidoEvento(ped);
  ped.nPedRegEvento = 1;
  const std::string id = fnd::EscaparTextoXml(ped.ID);
  const std::string motivo = padraonacional_interno::MotivoEvento(ped);

  const std::string& uf = conf.WebServices().UF();
  fnd::ConfigTimeZone().Assign(conf.WebServices().TimeZoneConf());
  const std::string dh = vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", ped.dhEvento) + fnd::GetUTC(uf, ped.dhEvento);
  const std::string ns = GetConfigMsgDados().EnviarEvento.NameSpace;
  const std::string versao = GetConfigWebServices().VersaoAtributo;
  const std::string pedido = "<pedRegEvento xmlns=\"" + ns + "\" versao=\"" + versao + "\">" + "<infPedReg Id=\"PRE" + id +
                             "\">" + ElementoXml("tpAmb", std::to_string(ped.tpAmb)) +
                             Elemento("verAplic", ped.verAplic) + ElementoXml("dhEvento", dh) + autor +
                             Elemento("chNFSe", ped.chNFSe) + "<" + codigo + ">" +
                             Elemento("xDesc", tpEventoToDesc(ped.tpEvento)) + motivo + "</" +
                             codigo + ">" + "</infPedReg></pedRegEvento>";
  std::string xml = "<evento xmlns=\"" + ns + "\" versao=\"" + versao + "\">" + "<infEvento Id=\"EVT" + id +
                    fnd::Poem_Zeros(ped.nPedRegEvento, 3) + "\">" +
                    Elemento("verAplic", ped.verAplic) + ElementoXml("ambGer", "1") +
                    ElementoXml("nSeqEvento", "001") + ElementoXml("dhProc", dh) + ElementoXml("nDFSe", "1") + pedido +
                    "</infEvento></evento>";
  xml = fnd::NativeStringToUTF8(xml);
  std::erase(xml, '\r');
  std::erase(xml, '\n');
  r.SetXmlEnvio(xml);
  r.ArquivoSalvo = SalvarXmlEvento(fnd::OnlyAlphaNum(ped.ID) + "-pedRegEvento", xml);
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderSilTecnologiaAPIPropria::Assinar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico != TServicoNFSe::EnviarEvento) return TVozuNFSeProviderSilTecnologiaAPIPropriaBase::Assinar(AServico, AResposta);
  // Always signed, over infEvento by its Id.
  auto& r = static_cast<TNFSeEnviarEventoResponse&>(AResposta);
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  ped.ID = ped.chNFSe + fnd::OnlyNumber(tpEventoToStr(ped.tpEvento));
  const TDocElement& el = GetConfigMsgDados().EnviarEvento;
  try {
    const std::string idSignature = DefinirIDSignature(r.XmlEnvio(), el.ElementoInf, "Id");
    r.SetXmlEnvio(Componente().SSL().Assinar(r.XmlEnvio(), el.ElementoDoc, el.ElementoInf, "", "", idSignature, "Id"));
  } catch (const std::exception& e) {
    AdicionarErro(r, "X801", std::string("Erro ao Assinar: ") + e.what());
  }
}

void TVozuNFSeProviderSilTecnologiaAPIPropria::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r, "listaMensagens", "mensagem");
  const std::string dh = Texto(raiz, "dhRecebimento");
  if (!dh.empty()) r.Data = fnd::TextoISOParaDataHora(dh);
  r.Protocolo = Texto(raiz, "protocolo");
  r.Situacao = Texto(raiz, "status");
}

}  // namespace vero::documents::nfse
