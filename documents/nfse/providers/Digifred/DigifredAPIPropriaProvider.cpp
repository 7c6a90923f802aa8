#include "documents/nfse/providers/Digifred/DigifredAPIPropriaProvider.h"

#include <memory>
#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using leitura::Elemento;
using leitura::ElementoXml;
using leitura::Filho;

namespace pv = provedor;
namespace fnd = vero::foundation;
using namespace padraonacional_interno;  // NOLINT: the national unit's helpers
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using TP = TPassoAjuste;
using E = TtpEvento;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvio>(), "0"),  // XML
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetorno>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvioSoap>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetornoSoap>(), "0"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoInf>(), "infNFSe"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoDoc>(), "NFSe"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "0"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::EnviarEvento>(), "0"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The DPS and the event in "param" as character data; an event holding the
// cancellation-by-substitution element goes to the substitution method.
constexpr TOperacaoSoap OpParam(TMetodo m, std::string_view operacao, std::string_view se = {}) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "tns", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "tns:param", .Forma = TFormaMensagem::CDATA, .Acao = TFormaAcao::Texto,
          .TextoAcao = operacao, .SeMensagemContem = se};
}
// The national queries: their message is the SOAP body, with no action.
constexpr TOperacaoSoap OpCorpo(TMetodo m) {
  return {.Metodo = m, .NameSpace = TLocalNameSpace::Nenhum, .Forma = TFormaMensagem::Direta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    OpParam(TMetodo::tmGerar, "GerarNfse"),
    OpParam(TMetodo::tmEnviarEvento, "SubstituirNfse", "e105102"),
    OpParam(TMetodo::tmEnviarEvento, "CancelarNfse"),
    OpCorpo(TMetodo::tmConsultarNFSePorRps),
    OpCorpo(TMetodo::tmConsultarNFSePorChave),
    OpCorpo(TMetodo::tmConsultarEvento),
    OpCorpo(TMetodo::tmConsultarDFe),
    OpCorpo(TMetodo::tmConsultarParam),
    OpCorpo(TMetodo::tmObterDANFSE),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::RemoverCDATA},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoDigifredAPIPropria,
    .NameSpaceHomologacao = kNameSpaceServicoDigifredAPIPropria,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

// The messages go as they are made, without line breaks: no packing.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmGerar, TP::RemoverQuebras},
    {TMetodo::tmEnviarEvento, TP::RemoverQuebras},
};
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "GerarNfseResposta|NFSe|respostaADN"},
    {TServicoNFSe::EnviarEvento, "CancelarNfseResposta|respostaADN"},
};

std::string TextoDe(TVozuXmlNode* no, std::string_view nome) {
  TVozuXmlNode* f = Filho(no, nome);
  return f == nullptr ? std::string() : vero::rtl::Trim(f->Content());
}

void Adicionar(TNFSeEventoCollection& lista, const std::string& codigo, const std::string& mensagem,
               const std::string& correcao) {
  TNFSeEventoCollectionItem& e = *lista.New();
  e.Codigo = codigo;
  e.Descricao = mensagem;
  e.Correcao = correcao;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoDigifredAPIPropria{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_DigifredAPIPropria",
    .Leitor = "TNFSeR_DigifredAPIPropria",
    .Ajustes = kAjustes,
    .Retornos = kRetornos,
};

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderDigifredAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  return TVozuNFSeXProvider::CriarServiceClient(AMetodo);
}

void TVozuNFSeProviderDigifredAPIPropria::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                                 const std::string& ALista,
                                                                 const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  if (TVozuXmlNode* lista = Filho(ARaiz, ALista)) {
    std::vector<TVozuXmlNode*> itens = lista->ChildNodes().FindAllLocal(AMensagem);
    if (itens.empty()) itens.push_back(lista);
    for (TVozuXmlNode* item : itens) {
      const std::string codigo = TextoDe(item, "Codigo");
      const std::string mensagem = TextoDe(item, "Mensagem");
      const std::string correcao = TextoDe(item, "Correcao");
      if (codigo.empty() && mensagem.empty()) continue;
      if (mensagem.empty() && correcao.empty()) continue;
      Adicionar(codigo.find("L000") != std::string::npos ? AResposta.Alertas() : AResposta.Erros(), codigo, mensagem,
                correcao);
    }
  }
  if (TVozuXmlNode* alertas = Filho(ARaiz, "ListaMensagemAlertaRetorno")) {
    const std::vector<TVozuXmlNode*> itens = alertas->ChildNodes().FindAllLocal(AMensagem);
    for (TVozuXmlNode* item : itens)
      if (const std::string mensagem = TextoDe(item, "Mensagem"); !mensagem.empty())
        Adicionar(AResposta.Alertas(), TextoDe(item, "Codigo"), mensagem, TextoDe(item, "Correcao"));
    if (itens.empty())
      if (const std::string mensagem = TextoDe(alertas, "Mensagem"); !mensagem.empty())
        Adicionar(AResposta.Alertas(), TextoDe(alertas, "Codigo"), mensagem, TextoDe(alertas, "Correcao"));
  } else if (const std::string erro = TextoDe(ARaiz, "MensagemErro"); !erro.empty()) {
    Adicionar(AResposta.Alertas(), TextoDe(ARaiz, "Codigo"), erro, TextoDe(ARaiz, "Correcao"));
  }
}

void TVozuNFSeProviderDigifredAPIPropria::PrepararEmitir(TNFSeEmiteResponse& r) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  if (notas.Count() == 0) AdicionarErro(r, "X002", "Nenhum RPS adicionado ao componente.");
  if (notas.Count() > r.MaxRps)
    AdicionarErro(r, "X003",
                  "Conjunto de DPS transmitidos (máximo de " + std::to_string(r.MaxRps) + " DPS)" +
                      " excedido. Quantidade atual: " + std::to_string(notas.Count()));
  if (r.Erros().Count() != 0) return;
  // No DPS is signed: the service signs what it issues.
  std::string mensagem;
  for (int i = 0; i < notas.Count(); ++i) {
    TNotaFiscal& nota = notas.Items(i);
    std::string xml, alertas;
    GerarXml(nota.NFSe(), xml, alertas);
    xml = fnd::NativeStringToUTF8(xml);
    std::erase(xml, '\r');
    std::erase(xml, '\n');
    nota.XmlRps = xml;
    SalvarXmlRps(nota, fnd::OnlyNumber(nota.NFSe().InfID.ID));
    mensagem += xml;
  }
  r.SetXmlEnvio(mensagem);
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderDigifredAPIPropria::LerRetorno(TNFSeWebserviceResponse& r, std::string_view AElementoResposta,
                                                     bool ACarregarNota) {
  if (r.XmlRetorno().empty()) {
    AdicionarErro(r, "X201", "WebService retornou um XML vazio.");
    return;
  }
  TVozuXmlDocument doc;
  doc.LoadFromXml(r.XmlRetorno());
  TVozuXmlNode* raiz = doc.Root();
  TVozuXmlNode* saida = Filho(raiz, "outputXML");
  if (TVozuXmlNode* resposta = Filho(saida, AElementoResposta)) {
    ProcessarMensagemErros(resposta, r, "ListaMensagemRetorno", "MensagemRetorno");
    if (const std::string dh = TextoDe(resposta, "dhRecebimento"); !dh.empty())
      r.Data = fnd::TextoISOParaDataHora(dh);
    r.Protocolo = TextoDe(resposta, "protocolo");
    r.Situacao = TextoDe(resposta, "status");
  }
  if (TVozuXmlNode* nfse = Filho(saida, "NFSe"); nfse != nullptr && ACarregarNota) {
    TNotasFiscais& notas = Componente().NotasFiscais();
    TNotaFiscal& nota = CarregarXmlNfse(notas.Count() > 0 ? &notas.Items(0) : nullptr, *nfse);
    r.ArquivoSalvo = SalvarXmlNfse(nota, NomeArquivoNFSe(Filho(nfse, "infNFSe"), nota));
  }
  if (TVozuXmlNode* adn = Filho(Filho(raiz, "respostaADN"), "RespostaADN")) {
    // A damaged text fails in the JSON parser, as the run reads it.
    std::unique_ptr<fnd::TVozuJSONObject> o = fnd::TVozuJSONObject::Parse(TextoDe(adn, "resposta"));
    r.Data = o->GetAsISODateTime("DataHoraProcessamento");
    if (o->IsJSONArray("Lote")) {
      fnd::TVozuJSONArray* lote = o->GetAsJSONArray("Lote");
      for (int i = 0; i < lote->Count(); ++i)
        if (fnd::TVozuJSONObject* item = lote->ItemAsJSONObject(i)) r.Link = item->GetAsString("ChaveAcesso");
    }
  }
}

void TVozuNFSeProviderDigifredAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& r) {
  LerRetorno(r, "GerarNfseResposta", true);
}

std::string NumeroDocumentoDaChave(const std::string& AChave) {
  const std::string trecho = AChave.size() > 27 ? AChave.substr(27, 9) : std::string();
  return std::to_string(vero::rtl::StrToInt(trecho));
}

void TVozuNFSeProviderDigifredAPIPropria::PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) {
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  if (ped.chNFSe.empty()) AdicionarErro(r, "X004", "Nenhum Evento adicionado ao componente");
  if (r.Erros().Count() != 0) return;

  TConfiguracoesNFSe& conf = Componente().Configuracoes();
  const std::string doc = fnd::OnlyAlphaNum(conf.Geral().Emitente().CNPJ);
  const std::string autor = AutorEvento(doc);
  const std::string codigo = tpEventoToStr(ped.tpEvento);
  const std::string chave = fnd::EscaparTextoXml(ped.chNFSe);
  const std::string idPedido = IdPedidoEvento(ped);
  ped.ID = idPedido + fnd::Poem_Zeros(ped.nPedRegEvento, 3);
  const std::string motivo = MotivoEvento(ped);
  // Raises on a key whose document-number characters are no integer.
  const std::string numero = NumeroDocumentoDaChave(ped.chNFSe);

  const std::string& uf = conf.WebServices().UF();
  fnd::ConfigTimeZone().Assign(conf.WebServices().TimeZoneConf());
  const std::string dh =
      vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", ped.dhEvento) + fnd::GetUTC(uf, ped.dhEvento);
  const std::string versao = GetConfigWebServices().VersaoAtributo;
  const std::string verAplic = Elemento("verAplic", ped.verAplic);
  const std::string pedido = "<pedRegEvento versao=\"" + versao + "\"><infPedReg Id=\"PRE" +
                             fnd::EscaparTextoXml(idPedido) + "\">" + ElementoXml("tpAmb", std::to_string(ped.tpAmb)) +
                             verAplic + ElementoXml("dhEvento", dh) + autor + ElementoXml("chNFSe", chave) + "<" +
                             codigo + ">" + ElementoXml("xDesc", tpEventoToDesc(ped.tpEvento)) + motivo + "</" + codigo +
                             "></infPedReg></pedRegEvento>";
  // The environment that generated the event is always given as 1.
  std::string xml = "<evento xmlns=\"" + GetConfigMsgDados().EnviarEvento.NameSpace + "\" versao=\"" + versao +
                    "\"><infEvento Id=\"EVT" + fnd::EscaparTextoXml(ped.ID) + "\">" + verAplic +
                    "<ambGer>1</ambGer><nSeqEvento>1</nSeqEvento>" + ElementoXml("dhProc", dh) +
                    ElementoXml("nDFSe", numero) + pedido + "</infEvento></evento>";
  xml = fnd::NativeStringToUTF8(xml);
  std::erase(xml, '\r');
  std::erase(xml, '\n');
  r.SetXmlEnvio(xml);
  // The key is the caller's: only its letters and digits name the file.
  r.ArquivoSalvo = SalvarXmlEvento(fnd::OnlyAlphaNum(ped.ID) + "-pedRegEvento", xml);
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderDigifredAPIPropria::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r) {
  LerRetorno(r, "CancelarNfseResposta", false);
}

}  // namespace vero::documents::nfse
