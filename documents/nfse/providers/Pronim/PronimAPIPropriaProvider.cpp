#include "documents/nfse/providers/Pronim/PronimAPIPropriaProvider.h"

#include <memory>
#include <string>
#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "documents/nfse/providers/RespostasAPIPropria.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

using leitura::Elemento;
using leitura::ElementoXml;

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using fnd::TVozuJSONArray;
using fnd::TVozuJSONObject;
using namespace padraonacional_interno;  // NOLINT: the national units' helpers
using TI = TTipoIni;
using SC = TConfigSchemas;
using E = TtpEvento;
using conv::TMetodo;

constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// What each reply step takes its answer from; the event query answers
// with a bare array.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "lote|dataHoraProcessamento"},
    {TServicoNFSe::ConsultaNFSeporRps, "notas|dataHoraProcessamento"},
    {TServicoNFSe::ConsultaNFSe, "notas|total"},
    {TServicoNFSe::EnviarEvento, "lote|dataHoraProcessamento"},
    {TServicoNFSe::ConsultarEvento, ""},
};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

std::string SemQuebras(std::string s) {
  std::erase(s, '\r');
  std::erase(s, '\n');
  return s;
}

// The array member's objects (none when it is not an array).
template <typename F>
void CadaObjeto(TVozuJSONObject& o, std::string_view nome, F&& f) {
  if (!o.IsJSONArray(nome)) return;
  TVozuJSONArray* a = o.GetAsJSONArray(nome);
  for (int i = 0; i < a->Count(); ++i)
    if (TVozuJSONObject* item = a->ItemAsJSONObject(i)) f(*item);
}

// The event type of an event Id's digits: the six from position 51.
E TipoDoIdEvento(const std::string& idEvento) {
  if (idEvento.size() < 56) return E::teNenhum;
  bool ok = false;
  const E t = StrTotpEvento(ok, "e" + idEvento.substr(50, 6));
  return ok ? t : E::teNenhum;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoPronimAPIPropria{
    .Schemas = kSchemas,
    .Escritor = "TNFSeW_PronimAPIPropria",
    .Leitor = "TNFSeR_PronimAPIPropria",
    .Retornos = kRetornos,
};

// ======== the lot ========

std::string EntradasLotePronim(std::span<const std::string> ADps) {
  std::string entradas;
  for (const std::string& dps : ADps) {
    if (!entradas.empty()) entradas += "\",\"";
    entradas += EmpacotarDocumentoNacional(SemQuebras(dps));
  }
  return entradas;
}

std::string CorpoLotePronim(const std::string& AEntradas) {
  return "{\"loteXmlGZipB64\":[\"" + AEntradas + "\"]}";
}

std::string EmpacotarLotePronim(std::span<const std::string> ADps) {
  return CorpoLotePronim(EntradasLotePronim(ADps));
}

std::string TVozuNFSeProviderPronimAPIPropria::AjustarMsgDados(TMetodo AMetodo, const std::string& AMsg) {
  if (AMetodo != TMetodo::tmGerar && AMetodo != TMetodo::tmEnviarEvento) return AMsg;
  std::string texto = SemQuebras(AMsg);
  // The emission's text is its entries already.
  if (AMetodo == TMetodo::tmEnviarEvento) texto = EmpacotarDocumentoNacional(texto);
  Path = "/EnviarSincrono";
  Method = "POST";
  return CorpoLotePronim(texto);
}

void TVozuNFSeProviderPronimAPIPropria::PrepararEmitir(TNFSeEmiteResponse& r) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  if (notas.Count() == 0) AdicionarErro(r, "X002", "Nenhum RPS adicionado ao componente.");
  r.MaxRps = kMaxDps;
  if (notas.Count() > r.MaxRps)
    AdicionarErro(r, "X003",
                  "Conjunto de DPS transmitidos (máximo de " + std::to_string(r.MaxRps) + " DPS)" +
                      " excedido. Quantidade atual: " + std::to_string(notas.Count()));
  if (r.Erros().Count() != 0) return;

  const TConfigAssinar& assinar = GetConfigAssinar();
  const TDocElement& rps = GetConfigMsgDados().XmlRps;
  const std::string idAttr = assinar.AtributoIdDoProvedor ? GetConfigGeral().NomeAtributoId : std::string("ID");
  const bool lote = r.ModoEnvio == TmodoEnvio::meLoteAssincrono || r.ModoEnvio == TmodoEnvio::meLoteSincrono;
  const bool assinar_ = (assinar.Rps && lote) || (assinar.RpsGerarNFSe && r.ModoEnvio == TmodoEnvio::meUnitario);
  std::vector<std::string> dps;
  for (int i = 0; i < notas.Count(); ++i) {
    TNotaFiscal& nota = notas.Items(i);
    std::string xml, alertas;
    GerarXml(nota.NFSe(), xml, alertas);
    xml = SemQuebras(fnd::NativeStringToUTF8(xml));
    if (assinar_) {
      try {
        xml = Componente().SSL().Assinar(xml, rps.ElementoDoc, rps.ElementoInf, "", "",
                                         DefinirIDSignature(xml, rps.ElementoInf, idAttr), idAttr);
      } catch (const std::exception& e) {
        AdicionarErro(r, "X801", std::string("Erro ao Assinar: ") + e.what());
        return;
      }
    }
    nota.XmlRps = xml;
    SalvarXmlRps(nota, fnd::OnlyNumber(nota.NFSe().InfID.ID));
    dps.push_back(std::move(xml));
  }
  r.SetXmlEnvio(EntradasLotePronim(dps));
}

// ======== returned documents ========

bool TVozuNFSeProviderPronimAPIPropria::LerNFSe(const std::string& AXml, TNFSeWebserviceResponse& r,
                                                TNFSeResumoCollectionItem& AResumo) {
  if (AXml.empty()) {
    Erro(r, "X203", "Não foi retornado nenhuma NFSe.");
    return false;
  }
  AResumo.ArquivoXml = AXml;
  TVozuXmlDocument doc;
  doc.LoadFromXml(AXml);
  TVozuXmlNode* inf = Descendente(doc.Root(), "infNFSe");
  r.IdNota = Atributo(inf, "Id");
  r.CodigoVerificacao = fnd::OnlyNumber(r.IdNota);
  r.NumeroNota = Texto(inf, {"nNFSe"});
  AResumo.NumeroNota = r.NumeroNota;
  const std::string dhProc = Texto(inf, {"dhProc"});
  if (!dhProc.empty()) r.Data = fnd::TextoISOParaDataHora(dhProc);
  const std::string nDPS = Texto(inf, {"DPS", "infDPS", "nDPS"});
  AResumo.NumeroRps = nDPS;
  r.SetXmlRetorno(AXml);
  TNotaFiscal& nota = CarregarXmlNfse(NotaPorRps(Componente().NotasFiscais(), nDPS), AXml);
  r.ArquivoSalvo = SalvarXmlNfse(nota, NomeArquivoNFSe(inf, nota));
  AResumo.NomeArq = r.ArquivoSalvo;
  return true;
}

std::string TVozuNFSeProviderPronimAPIPropria::LerEvento(const std::string& AXml, TNFSeWebserviceResponse& r) {
  TVozuXmlDocument doc;
  doc.LoadFromXml(AXml);
  TVozuXmlNode* inf = Descendente(doc.Root(), "infEvento");
  r.IdEvento = fnd::OnlyNumber(Atributo(inf, "Id"));
  r.nSeqEvento = vero::rtl::StrToIntDef(Texto(inf, {"nSeqEvento"}), 0);
  const std::string dh = Texto(inf, {"dhProc"});
  r.Data = dh.empty() ? 0 : fnd::TextoISOParaDataHora(dh);
  r.tpEvento = TipoDoIdEvento(r.IdEvento);
  r.SetXmlRetorno(AXml);
  r.SucessoCanc = r.tpEvento == E::teCancelamento;
  r.IdNota = Texto(inf, {"pedRegEvento", "infPedReg", "chNFSe"});
  r.ArquivoSalvo = SalvarXmlEvento(r.IdEvento + "-procEveNFSe", AXml);
  return r.ArquivoSalvo;
}

void TVozuNFSeProviderPronimAPIPropria::LerLote(TNFSeWebserviceResponse& r,
                                                const std::function<void(const std::string&, TNFSeResumoCollectionItem&)>& ALer) {
  std::unique_ptr<TVozuJSONObject> o = RetornoJson(r);
  if (!o) return;
  r.Data = o->GetAsISODateTime("dataHoraProcessamento");
  CadaObjeto(*o, "lote", [&](TVozuJSONObject& item) {
    ProcessarMensagemErrosJson(item, r, "Erros");
    r.Sucesso = r.Erros().Count() == 0;
    TNFSeResumoCollectionItem& resumo = *r.Resumos().New();
    resumo.idNota = item.GetAsString("id");
    resumo.Link = item.GetAsString("chaveAcesso");
    const std::string b64 = item.GetAsString("xmlGZipB64");
    if (b64.empty()) return;
    try {
      ALer(DesempacotarDocumentoNacional(b64), resumo);
    } catch (const std::exception& e) {
      Erro(r, "X999", std::string("Erro de Conexão: ") + e.what());
    }
  });
}

void TVozuNFSeProviderPronimAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& r) {
  LerLote(r, [&](const std::string& xml, TNFSeResumoCollectionItem& resumo) {
    if (LerNFSe(xml, r, resumo)) r.CodigoVerificacao = r.TNFSeWebserviceResponse::CodigoVerificacao;
  });
}

// ======== queries ========

void TVozuNFSeProviderPronimAPIPropria::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) {
  // Number and series are path elements: nothing that climbs or adds a
  // query.
  if (r.NumRPS.empty() || !TextoSeguroEmCaminho(r.NumRPS)) {
    AdicionarErro(r, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  if (r.Serie.empty() || !TextoSeguroEmCaminho(r.Serie)) {
    AdicionarErro(r, "X103", "Série do Rps não informada.");
    return;
  }
  Path = "/ConsultarDPS/" + fnd::OnlyAlphaNum(Componente().Configuracoes().Geral().Emitente().CNPJ) + "/" +
         fnd::EncodeURLElement(r.Serie) + "/" + fnd::EncodeURLElement(r.NumRPS);
  r.SetXmlEnvio(Path);
  Method = "GET";
}

void TVozuNFSeProviderPronimAPIPropria::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) {
  std::unique_ptr<TVozuJSONObject> o = RetornoJson(r);
  if (!o) return;
  ProcessarMensagemErrosJson(*o, r, "Erros");
  r.Sucesso = r.Erros().Count() == 0;
  CadaObjeto(*o, "notas", [&](TVozuJSONObject& item) {
    TNFSeResumoCollectionItem& resumo = *r.Resumos().New();
    resumo.Link = item.GetAsString("chave");
    const std::string b64 = item.GetAsString("xmlGZipB64");
    if (b64.empty()) return;
    try {
      LerNFSe(DesempacotarDocumentoNacional(b64), r, resumo);
    } catch (const std::exception& e) {
      Erro(r, "X999", std::string("Erro de Conexão: ") + e.what());
    }
  });
}

void TVozuNFSeProviderPronimAPIPropria::PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse& r) {
  const std::string chave = r.InfConsultaNFSe().ChaveNFSe;
  if (chave.empty() || !TextoSeguroEmCaminho(chave)) {
    AdicionarErro(r, "X118", "Chave da NFSe não informada.");
    return;
  }
  Path = "/ConsultarNFSe/" + fnd::EncodeURLElement(chave);
  r.Metodo = TMetodo::tmConsultarNFSePorChave;
  r.SetXmlEnvio(Path);
  Method = "GET";
}

void TVozuNFSeProviderPronimAPIPropria::TratarRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse& r) {
  if (r.XmlRetorno().empty()) {
    AdicionarErro(r, "X201", "WebService retornou um XML vazio.");
    return;
  }
  if (r.InfConsultaNFSe().tpRetorno == TtpRetorno::trPDF) {
    r.ArquivoSalvo = SalvarPDFNfse(r.InfConsultaNFSe().ChaveNFSe, r.XmlRetorno());
    return;
  }
  std::unique_ptr<TVozuJSONObject> o = TVozuJSONObject::Parse(r.XmlRetorno());
  ProcessarMensagemErrosJson(*o, r, "Erros");
  r.Sucesso = r.Erros().Count() == 0;
  const int total = o->GetAsInteger("total");
  if (!o->IsJSONArray("notas")) {
    AdicionarErro(r, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
    return;
  }
  TVozuJSONArray* notas = o->GetAsJSONArray("notas");
  // A total above the entries reads those there are.
  for (int i = 0; i < total && i < notas->Count(); ++i) {
    TVozuJSONObject* item = notas->ItemAsJSONObject(i);
    if (item == nullptr) continue;
    const std::string b64 = item->GetAsString("xmlGZipB64");
    const std::string situacao = item->GetAsString("situacao");
    const std::string xml = b64.empty() ? std::string() : DesempacotarDocumentoNacional(b64);
    if (xml.empty()) {
      AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    r.Situacao = situacao;
    TNFSeResumoCollectionItem& resumo = *r.Resumos().New();
    resumo.Situacao = situacao;
    LerNFSe(xml, r, resumo);
  }
}

// ======== events ========

void TVozuNFSeProviderPronimAPIPropria::PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) {
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  if (ped.chNFSe.empty()) AdicionarErro(r, "X004", "Nenhum Evento adicionado ao componente");
  if (r.Erros().Count() != 0) return;

  TConfiguracoesNFSe& conf = Componente().Configuracoes();
  const std::string doc = fnd::OnlyAlphaNum(conf.Geral().Emitente().CNPJ);
  const std::string autor = AutorEvento(doc);
  const std::string codigo = tpEventoToStr(ped.tpEvento);
  ped.ID = IdPedidoEvento(ped);
  const std::string motivo = MotivoEvento(ped);

  const std::string& uf = conf.WebServices().UF();
  fnd::ConfigTimeZone().Assign(conf.WebServices().TimeZoneConf());
  std::string xml = "<pedRegEvento xmlns=\"" + GetConfigMsgDados().EnviarEvento.NameSpace + "\" versao=\"" +
                    GetConfigWebServices().VersaoAtributo + "\">" + "<infPedReg Id=\"PRE" +
                    fnd::EscaparTextoXml(ped.ID) + "\">" + ElementoXml("tpAmb", std::to_string(ped.tpAmb)) +
                    Elemento("verAplic", ped.verAplic) +
                    ElementoXml("dhEvento", vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", ped.dhEvento) +
                                             fnd::GetUTC(uf, ped.dhEvento)) +
                    autor + Elemento("chNFSe", ped.chNFSe) + "<" + codigo + ">" +
                    Elemento("xDesc", tpEventoToDesc(ped.tpEvento)) + motivo + "</" + codigo +
                    ">" + "</infPedReg></pedRegEvento>";
  xml = SemQuebras(fnd::NativeStringToUTF8(xml));
  r.SetXmlEnvio(xml);
  // Only what names a file: the key's letters and digits.
  r.ArquivoSalvo = SalvarXmlEvento(fnd::OnlyAlphaNum(ped.ID) + "-pedRegEvento", xml);
}

void TVozuNFSeProviderPronimAPIPropria::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r) {
  LerLote(r, [&](const std::string& xml, TNFSeResumoCollectionItem& resumo) {
    if (xml.empty()) {
      Erro(r, "X211", "Não foi retornado nenhum Evento.");
      return;
    }
    resumo.ArquivoXml = xml;
    resumo.NomeArq = LerEvento(xml, r);
    r.DescSituacao = r.tpEvento == E::teCancelamento ? "Nota Cancelada" : "";
  });
}

void TVozuNFSeProviderPronimAPIPropria::PrepararConsultarEvento(TNFSeConsultarEventoResponse& r) {
  const std::string chave = r.ChaveNFSe;
  if (chave.empty() || !TextoSeguroEmCaminho(chave)) {
    AdicionarErro(r, "X118", "Chave da NFSe não informada.");
    return;
  }
  Path = "/ConsultarEventos/" + fnd::EncodeURLElement(chave);
  r.SetXmlEnvio(Path);
  Method = "GET";
}

void TVozuNFSeProviderPronimAPIPropria::TratarRetornoConsultarEvento(TNFSeConsultarEventoResponse& r) {
  const std::string texto = vero::rtl::Trim(r.XmlRetorno());
  if (texto.empty() || texto == "[]") {
    AdicionarErro(r, "X201", "WebService retornou um XML vazio.");
    return;
  }
  // An object is no list of events: the client's error reply, or a
  // refusal of the service with its messages.
  if (texto.front() == '{') {
    std::unique_ptr<TVozuJSONObject> o = TVozuJSONObject::Parse(texto);
    ProcessarMensagemErrosJson(*o, r, "Erros");
    if (r.Erros().Count() == 0) AdicionarErro(r, "X201", "WebService retornou um XML vazio.");
    return;
  }
  std::unique_ptr<TVozuJSONArray> lista = TVozuJSONArray::Parse(texto);
  if (lista->Count() == 0) {
    AdicionarErro(r, "X201", "WebService retornou um XML vazio.");
    return;
  }
  if (TVozuJSONObject* primeiro = lista->ItemAsJSONObject(0)) ProcessarMensagemErrosJson(*primeiro, r, "Erros");
  r.Sucesso = r.Erros().Count() == 0;
  for (int i = 0; i < lista->Count(); ++i) {
    TVozuJSONObject* ev = lista->ItemAsJSONObject(i);
    if (ev == nullptr) continue;
    try {
      r.Data = ev->GetAsISODateTime("dataInclusao");
      TNFSeResumoCollectionItem& resumo = *r.Resumos().New();
      resumo.TipoEvento = "e" + ev->GetAsString("tipo");
      bool ok = false;
      const E tipo = StrTotpEvento(ok, resumo.TipoEvento);
      resumo.TipoDocumento = "Evento de " + (ok ? tpEventoToDesc(tipo) : std::string());
      const std::string b64 = ev->GetAsString("xmlGZipB64");
      const std::string xml = b64.empty() ? std::string() : DesempacotarDocumentoNacional(b64);
      if (xml.empty()) {
        AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
        return;
      }
      resumo.ArquivoXml = xml;
      resumo.NomeArq = LerEvento(xml, r);
    } catch (const std::exception& e) {
      // One damaged entry; the next ones are still read.
      Erro(r, "X999", std::string("Erro de Conexão: ") + e.what());
    }
  }
}

}  // namespace vero::documents::nfse
