#include "monitor/esocial/eSocialRespostas.h"

#include <memory>
#include <regex>

#include "documents/core/vkesConversaoeSocial.h"
#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/eSocialTotalizadores.h"
#include "documents/esocial/webservices/ZarpeSocialServicosComponente.h"
#include "documents/esocial/webservices/ZarpeSocialWebServices.h"
#include "documents/esocial/webservices/vkesRetConsultaIdentEvt.h"
#include "documents/esocial/webservices/vkesRetConsultaLote.h"
#include "documents/esocial/webservices/vkesRetDownloadEvt.h"
#include "documents/esocial/webservices/vkesRetEnvioLote.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/CamposResposta.h"

namespace vero::monitor::esocial {

namespace conv = vero::documents::vkesConversaoeSocial;
namespace ret = vero::documents::esocial::retorno;
using conv::TTipoEvento;

namespace {

// Zeros on the left up to the width; a longer number is written whole, so
// no two items share a name.
std::string Numero(int n, size_t largura) {
  std::string s = vero::rtl::IntToStr(n);
  return s.size() < largura ? std::string(largura - s.size(), '0') + s : s;
}

// The monthly totalizers that carry the receipt of their base file.
bool TemReciboBase(TTipoEvento tipo) {
  return tipo == TTipoEvento::teS5001 || tipo == TTipoEvento::teS5002 || tipo == TTipoEvento::teS5011 ||
         tipo == TTipoEvento::teS5012;
}

// The event a kept totalizer holds: its reader's, else the one its tipo
// ("S5001") names.
bool TotalizadorComRecibo(const ret::TtotCollectionItem& tot) {
  if (tot.Evento) return TemReciboBase(tot.Evento->GetTipoEvento());
  if (tot.tipo.size() != 5 || tot.tipo[0] != 'S') return false;
  bool ok = false;
  const TTipoEvento tipo = conv::StrToTipoEventoESocial(ok, "S-" + tot.tipo.substr(1));
  return ok && TemReciboBase(tipo);
}

std::string Primeiro(const std::string& xml, const std::regex& padrao) {
  std::smatch m;
  return std::regex_search(xml, m, padrao) ? m[1].str() : std::string();
}

// One numbered item per entry of the source list, filled by walking its
// field list; novo makes the item for number n (from 1).
template <class TItem, class TOrigem, size_t N, class TLista, class FNovo>
void Itens(const TLista& origem, const TCampoResposta<TOrigem> (&campos)[N], TObjectList<TItem>& destino,
           FNovo novo) {
  for (int i = 0; i < origem.Count(); ++i) {
    std::unique_ptr<TItem> item = novo(i + 1);
    PreencherCampos(*item, campos, *origem.GetItem(i));
    destino.Add(std::move(item));
  }
}

using TOcorrenciaOrigem = ret::TOcorrenciasCollectionItem;

namespace campos_ocorrencia_resposta {
using T = TOcorrenciaResposta;
using O = TOcorrenciaOrigem;
// Codigo and Mensagem repeat the answer's status; the sender sets them.
constexpr TCampoResposta<O> kCampos[] = {
    SoPublicado<&T::Codigo, O>("Codigo"),          SoPublicado<&T::Mensagem, O>("Mensagem"),
    Campo<&T::CodigoOco, &O::codigo>("CodigoOco"), Campo<&T::Descricao, &O::descricao>("Descricao"),
    Campo<&T::Tipo, &O::tipo>("Tipo"),             Campo<&T::Localizacao, &O::localizacao>("Localizacao"),
};
}  // namespace campos_ocorrencia_resposta

namespace campos_ocorrencia_consulta {
using T = TOcorrenciaConsulta;
using O = TOcorrenciaOrigem;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::CodigoOco, &O::codigo>("CodigoOco"),
    Campo<&T::Descricao, &O::descricao>("Descricao"),
    Campo<&T::Tipo, &O::tipo>("Tipo"),
    Campo<&T::Localizacao, &O::localizacao>("Localizacao"),
};
}  // namespace campos_ocorrencia_consulta

namespace campos_ocorrencia_esocial {
using T = TOcorrenciaeSocial;
using O = TOcorrenciaOrigem;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::Codigo, &O::codigo>("Codigo"),
    Campo<&T::Descricao, &O::descricao>("Descricao"),
    Campo<&T::Tipo, &O::tipo>("Tipo"),
    Campo<&T::Localizacao, &O::localizacao>("Localizacao"),
};
}  // namespace campos_ocorrencia_esocial

namespace campos_ident_recibo {
using T = TConsultaIdentRecibo;
using O = ret::TRetIdentEvtsCollectionItem;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::IdEvento, &O::Id>("IdEvento"),
    Campo<&T::NRecibo, &O::nrRec>("NRecibo"),
};
}  // namespace campos_ident_recibo

// "Ocorrencia" and one digit under a batch answer, each with its status.
template <class TItem, class TLista>
void Ocorrencias(const TLista& origem, int codigo, const std::string& mensagem, TObjectList<TItem>& destino,
                 TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao) {
  Itens(origem, campos_ocorrencia_resposta::kCampos, destino, [&](int n) {
    auto item = std::make_unique<TItem>(n, tipo, codificacao);
    item->Codigo = codigo;
    item->Mensagem = mensagem;
    return item;
  });
}

template <class TLista>
void OcorrenciaseSocial(const TLista& origem, const std::string& prefixo, TObjectList<TOcorrenciaeSocial>& destino,
                        TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao) {
  Itens(origem, campos_ocorrencia_esocial::kCampos, destino, [&](int n) {
    return std::make_unique<TOcorrenciaeSocial>(prefixo + Numero(n, 2), tipo, codificacao);
  });
}

// The ten keys from the parts both batch answers share.
template <class TRet>
void PreencherLote(TLoteResposta& r, const TRet& retorno, const std::string& pathNome) {
  r.Codigo = retorno.Status.cdResposta;
  r.Mensagem = retorno.Status.descResposta;
  r.TpInscEmpreg = conv::TpInscToStr(retorno.IdeEmpregador.TpInsc);
  r.NrInscEmpreg = retorno.IdeEmpregador.NrInsc;
  r.TpInscTransm = conv::TpInscToStr(retorno.IdeTransmissor.TpInsc);
  r.NrInscTransm = retorno.IdeTransmissor.NrInsc;
  r.DhRecepcao = retorno.dadosRecLote.dhRecepcao;
  r.VersaoAplic = retorno.dadosRecLote.versaoAplicativoRecepcao;
  r.Protocolo = retorno.dadosRecLote.protocoloEnvio;
  r.PathNome = pathNome;
}

}  // namespace

// ---- items ----

TOcorrenciaResposta::TOcorrenciaResposta(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Ocorrencia" + Numero(numero, 1), tipo, codificacao) {}

const TRttiClass& TOcorrenciaResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_ocorrencia_resposta::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TOcorrenciaConsulta::TOcorrenciaConsulta(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Ocorrencia" + Numero(numero, 1), tipo, codificacao) {}

const TRttiClass& TOcorrenciaConsulta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_ocorrencia_consulta::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsultaTotResposta::TConsultaTotResposta(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Tot" + Numero(numero, 1), tipo, codificacao) {}

const TRttiClass& TConsultaTotResposta::StaticClassInfo() {
  using T = TConsultaTotResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Tipo>("Tipo"),
      Publicado<&T::ID>("ID"),
      Publicado<&T::NrRecArqBase>("NrRecArqBase"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsultaResposta::TConsultaResposta(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Consulta" + vero::rtl::IntToStr(numero), tipo, codificacao) {}

const TRttiClass& TConsultaResposta::StaticClassInfo() {
  using T = TConsultaResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::cdResposta>("cdResposta"),
      Publicado<&T::descResposta>("descResposta"),
      Publicado<&T::versaoAplicProcLote>("versaoAplicProcLote"),
      Publicado<&T::dhProcessamento>("dhProcessamento", cTipoTDateTime),
      Publicado<&T::nrRecibo>("nrRecibo"),
      Publicado<&T::hash>("hash"),
      Publicado<&T::ItemOcorrenciaConsulta>("ItemOcorrenciaConsulta"),
      Publicado<&T::ItemTotais>("ItemTotais"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsultaIdentRecibo::TConsultaIdentRecibo(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("ConsultaIdentEventoRecibo" + Numero(numero, 1), tipo, codificacao) {}

const TRttiClass& TConsultaIdentRecibo::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_ident_recibo::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TOcorrenciaeSocial::TOcorrenciaeSocial(std::string secao, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase(std::move(secao), tipo, codificacao) {}

const TRttiClass& TOcorrenciaeSocial::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_ocorrencia_esocial::kCampos);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsultaIdentEvento::TConsultaIdentEvento(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("ConsultaIdentEventos" + Numero(numero, 2), tipo, codificacao) {}

const TRttiClass& TConsultaIdentEvento::StaticClassInfo() {
  using T = TConsultaIdentEvento;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::IdEvento>("IdEvento"),
      Publicado<&T::NRecibo>("NRecibo"),
      Publicado<&T::XML>("XML"),
      Publicado<&T::cdResposta>("cdResposta"),
      Publicado<&T::descResposta>("descResposta"),
      Publicado<&T::cdRespostaProcessamento>("cdRespostaProcessamento"),
      Publicado<&T::descRespostaProcessamento>("descRespostaProcessamento"),
      Publicado<&T::OcorrenciasProcessamento>("OcorrenciasProcessamento"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

// ---- top records ----

const TRttiClass& TPadraoeSocialResposta::StaticClassInfo() {
  using T = TPadraoeSocialResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Codigo>("Codigo"),
      Publicado<&T::Mensagem>("Mensagem"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TLoteResposta::StaticClassInfo() {
  using T = TLoteResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::TpInscEmpreg>("TpInscEmpreg"),
      Publicado<&T::NrInscEmpreg>("NrInscEmpreg"),
      Publicado<&T::TpInscTransm>("TpInscTransm"),
      Publicado<&T::NrInscTransm>("NrInscTransm"),
      Publicado<&T::DhRecepcao>("DhRecepcao", cTipoTDateTime),
      Publicado<&T::VersaoAplic>("VersaoAplic"),
      Publicado<&T::Protocolo>("Protocolo"),
      Publicado<&T::PathNome>("PathNome"),
  };
  static constexpr TRttiClass cClasse{&TPadraoeSocialResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

TEnvioResposta::TEnvioResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLoteResposta("Envio", tipo, codificacao) {}

void TEnvioResposta::Processar(de::TZarpeSocial& eSocial) {
  const ret::TRetEnvioLote* retorno = de::RetEnvioLoteLido(eSocial);
  if (retorno != nullptr) Processar(*retorno, de::WebServicesDoComponente(eSocial).EnvioLote->NomeArquivo);
}

void TEnvioResposta::Processar(const ret::TRetEnvioLote& retorno, const std::string& pathNome) {
  PreencherLote(*this, retorno, pathNome);
  Ocorrencias(retorno.Status.ocorrencias, Codigo, Mensagem, ItemOcorrencia, Tipo(), Codificacao());
}

const TRttiClass& TEnvioResposta::StaticClassInfo() {
  using T = TEnvioResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::ItemOcorrencia>("ItemOcorrencia"),
  };
  static constexpr TRttiClass cClasse{&TLoteResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsulta::TConsulta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLoteResposta("Envio", tipo, codificacao) {}

void TConsulta::Processar(de::TZarpeSocial& eSocial) {
  const ret::TRetConsultaLote* retorno = de::RetConsultaLoteLido(eSocial);
  if (retorno != nullptr) Processar(*retorno, de::WebServicesDoComponente(eSocial).ConsultaLote->NomeArquivo);
}

void TConsulta::Processar(const ret::TRetConsultaLote& retorno, const std::string& pathNome) {
  PreencherLote(*this, retorno, pathNome);
  if (Codigo != 201 && Codigo != 202) {
    Ocorrencias(retorno.Status.ocorrencias, Codigo, Mensagem, ItemOcorrencia, Tipo(), Codificacao());
    return;
  }
  static const std::regex cId(R"( Id="([^"]*)\")");
  static const std::regex cNrRecArqBase(R"(<(?:\w+:)?nrRecArqBase>([^<]*)</)");
  for (int e = 0; e < retorno.RetEventos.Count(); ++e) {
    const ret::TRetEventosCollectionItem& evento = *retorno.RetEventos.GetItem(e);
    auto item = std::make_unique<TConsultaResposta>(e + 1, Tipo(), Codificacao());
    item->cdResposta = evento.Processamento.cdResposta;
    item->descResposta = evento.Processamento.descResposta;
    item->versaoAplicProcLote = evento.Processamento.versaoAppProcessamento;
    item->dhProcessamento = evento.Processamento.dhProcessamento;
    item->nrRecibo = evento.Recibo.nrRecibo;
    item->hash = evento.Recibo.hash;
    Itens(evento.Processamento.ocorrencias, campos_ocorrencia_consulta::kCampos, item->ItemOcorrenciaConsulta,
          [&](int n) { return std::make_unique<TOcorrenciaConsulta>(n, Tipo(), Codificacao()); });
    for (int t = 0; t < evento.tot.Count(); ++t) {
      const ret::TtotCollectionItem& tot = *evento.tot.GetItem(t);
      auto total = std::make_unique<TConsultaTotResposta>(t + 1, Tipo(), Codificacao());
      total->Tipo = tot.tipo;
      if (TotalizadorComRecibo(tot)) {
        // A registered reader gives its model; any other keeps the text's.
        const auto* lido = tot.Evento ? dynamic_cast<const de::TTotalizadoreSocial*>(&tot.Evento->GetEvento()) : nullptr;
        if (lido != nullptr) {
          total->ID = lido->Evento().Id;
          total->NrRecArqBase = lido->Evento().ideEvento.nrRecArqBase;
        } else {
          const std::string xml = tot.Evento ? tot.Evento->GetXml() : tot.XML;
          total->ID = Primeiro(xml, cId);
          total->NrRecArqBase = Primeiro(xml, cNrRecArqBase);
        }
      }
      item->ItemTotais.Add(std::move(total));
    }
    ItemConsulta.Add(std::move(item));
  }
}

const TRttiClass& TConsulta::StaticClassInfo() {
  using T = TConsulta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::ItemConsulta>("ItemConsulta"),
      Publicado<&T::ItemOcorrencia>("ItemOcorrencia"),
  };
  static constexpr TRttiClass cClasse{&TLoteResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsultaTotEventos::TConsultaTotEventos(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TPadraoeSocialResposta("ConsultaIdentEventos", tipo, codificacao) {}

void TConsultaTotEventos::Processar(de::TZarpeSocial& eSocial) {
  auto& consulta = *de::WebServicesDoComponente(eSocial).ConsultaIdentEventos;
  if (consulta.RetConsultaIdentEvt) Processar(*consulta.RetConsultaIdentEvt, consulta.NomeArquivo);
}

void TConsultaTotEventos::Processar(const ret::TRetConsultaIdentEvt& retorno, const std::string& pathNome) {
  Codigo = retorno.Status.cdResposta;
  Mensagem = retorno.Status.descResposta;
  QtdeTotal = retorno.RetIdentEvts.qtdeTotEvtsConsulta;
  DhUltimoEvento = retorno.RetIdentEvts.dhUltimoEvtRetornado;
  PathNome = pathNome;
  Itens(retorno.RetIdentEvts, campos_ident_recibo::kCampos, ItemIdent,
        [&](int n) { return std::make_unique<TConsultaIdentRecibo>(n, Tipo(), Codificacao()); });
}

const TRttiClass& TConsultaTotEventos::StaticClassInfo() {
  using T = TConsultaTotEventos;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::QtdeTotal>("QtdeTotal"),
      Publicado<&T::DhUltimoEvento>("DhUltimoEvento", cTipoTDateTime),
      Publicado<&T::PathNome>("PathNome"),
      Publicado<&T::ItemIdent>("ItemIdent"),
  };
  static constexpr TRttiClass cClasse{&TPadraoeSocialResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

TConsultaEventos::TConsultaEventos(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TPadraoeSocialResposta("Consulta", tipo, codificacao) {}

void TConsultaEventos::Processar(de::TZarpeSocial& eSocial) {
  auto& download = *de::WebServicesDoComponente(eSocial).DownloadEvt;
  if (download.RetDownloadEvt) Processar(*download.RetDownloadEvt, download.NomeArquivo);
}

void TConsultaEventos::Processar(const ret::TRetDownloadEvt& retorno, const std::string& pathNome) {
  PathNome = pathNome;
  cdResposta = retorno.Status.cdResposta;
  descResposta = retorno.Status.descResposta;
  OcorrenciaseSocial(retorno.Status.ocorrencias, "Ocorrencia", Ocorrencias, Tipo(), Codificacao());
  for (int i = 0; i < retorno.Arquivos.Count(); ++i) {
    const ret::TArquivoCollectionItem& arquivo = *retorno.Arquivos.GetItem(i);
    auto item = std::make_unique<TConsultaIdentEvento>(i + 1, Tipo(), Codificacao());
    item->IdEvento = arquivo.Id;
    item->NRecibo = arquivo.nrRec;
    item->XML = arquivo.XML;
    item->cdResposta = arquivo.Status.cdResposta;
    item->descResposta = arquivo.Status.descResposta;
    item->cdRespostaProcessamento = arquivo.Processamento.cdResposta;
    item->descRespostaProcessamento = arquivo.Processamento.descResposta;
    OcorrenciaseSocial(arquivo.Processamento.ocorrencias, "OcorrenciaProcessamento_" + arquivo.Id + "_",
                       item->OcorrenciasProcessamento, Tipo(), Codificacao());
    Arquivos.Add(std::move(item));
  }
}

const TRttiClass& TConsultaEventos::StaticClassInfo() {
  using T = TConsultaEventos;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::PathNome>("PathNome"),
      Publicado<&T::cdResposta>("cdResposta"),
      Publicado<&T::descResposta>("descResposta"),
      Publicado<&T::Arquivos>("Arquivos"),
      Publicado<&T::Ocorrencias>("Ocorrencias"),
  };
  static constexpr TRttiClass cClasse{&TPadraoeSocialResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::esocial
