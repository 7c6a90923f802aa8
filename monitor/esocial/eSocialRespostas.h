#pragma once
// The eSocial family's answer records: a batch sent, a batch queried, an
// identifier query and an event download, each filled from the answer the
// component's call kept and rendered once.

#include <cstdint>
#include <string>

#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"

namespace vero::documents::esocial {
class TZarpeSocial;
namespace retorno {
class TRetEnvioLote;
class TRetConsultaLote;
class TRetConsultaIdentEvt;
class TRetDownloadEvt;
}  // namespace retorno
}  // namespace vero::documents::esocial

namespace vero::monitor::esocial {

namespace de = vero::documents::esocial;
using vero::rtl::TDateTime;

// "Ocorrencia" and one digit, under the sending or the batch query.
class TOcorrenciaResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TOcorrenciaResposta(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);

  int32_t Codigo = 0;
  std::string Mensagem;
  int32_t CodigoOco = 0;
  std::string Descricao;
  int32_t Tipo = 0;
  std::string Localizacao;
};

class TOcorrenciaConsultaLote : public TOcorrenciaResposta {
 public:
  using TOcorrenciaResposta::TOcorrenciaResposta;
};

// "Ocorrencia" and one digit, under one returned event.
class TOcorrenciaConsulta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TOcorrenciaConsulta(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);

  int32_t CodigoOco = 0;
  std::string Descricao;
  int32_t Tipo = 0;
  std::string Localizacao;
};

// "Tot" and one digit.
class TConsultaTotResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaTotResposta(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);

  std::string Tipo, ID, NrRecArqBase;
};

// "Consulta" and the event's number as it is.
class TConsultaResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaResposta(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);

  int32_t cdResposta = 0;
  std::string descResposta, versaoAplicProcLote;
  TDateTime dhProcessamento = 0;
  std::string nrRecibo, hash;
  TObjectList<TOcorrenciaConsulta> ItemOcorrenciaConsulta;
  TObjectList<TConsultaTotResposta> ItemTotais;
};

// "ConsultaIdentEventoRecibo" and one digit.
class TConsultaIdentRecibo : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaIdentRecibo(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);

  std::string IdEvento, NRecibo;
};

// "Ocorrencia" and two digits, or a name its parent composes.
class TOcorrenciaeSocial : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TOcorrenciaeSocial(std::string secao, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);

  int32_t Codigo = 0;
  std::string Descricao;
  uint8_t Tipo = 0;
  std::string Localizacao;
};

// "ConsultaIdentEventos" and two digits.
class TConsultaIdentEvento : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaIdentEvento(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);

  std::string IdEvento, NRecibo, XML;
  int32_t cdResposta = 0;
  std::string descResposta;
  int32_t cdRespostaProcessamento = 0;
  std::string descRespostaProcessamento;
  TObjectList<TOcorrenciaeSocial> OcorrenciasProcessamento;
};

class TPadraoeSocialResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;
  virtual void Processar(de::TZarpeSocial& eSocial) = 0;

  int32_t Codigo = 0;
  std::string Mensagem;
};

// The ten keys the sending and the batch query share.
class TLoteResposta : public TPadraoeSocialResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TPadraoeSocialResposta::TPadraoeSocialResposta;

  std::string TpInscEmpreg, NrInscEmpreg, TpInscTransm, NrInscTransm;
  TDateTime DhRecepcao = 0;
  std::string VersaoAplic, Protocolo, PathNome;
};

// Section "Envio", from the batch-sending answer.
class TEnvioResposta : public TLoteResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TEnvioResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(de::TZarpeSocial& eSocial) override;
  void Processar(const de::retorno::TRetEnvioLote& retorno, const std::string& pathNome);

  TObjectList<TOcorrenciaResposta> ItemOcorrencia;
};

// Section "Envio", from the batch-processing answer.
class TConsulta : public TLoteResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsulta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(de::TZarpeSocial& eSocial) override;
  void Processar(const de::retorno::TRetConsultaLote& retorno, const std::string& pathNome);

  TObjectList<TConsultaResposta> ItemConsulta;
  TObjectList<TOcorrenciaConsultaLote> ItemOcorrencia;
};

// Section "ConsultaIdentEventos", from the identifier-query answer.
class TConsultaTotEventos : public TPadraoeSocialResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaTotEventos(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(de::TZarpeSocial& eSocial) override;
  void Processar(const de::retorno::TRetConsultaIdentEvt& retorno, const std::string& pathNome);

  int32_t QtdeTotal = 0;
  TDateTime DhUltimoEvento = 0;
  std::string PathNome;
  TObjectList<TConsultaIdentRecibo> ItemIdent;
};

// Section "Consulta", from the download answer; Codigo and Mensagem stay
// as created.
class TConsultaEventos : public TPadraoeSocialResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaEventos(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(de::TZarpeSocial& eSocial) override;
  void Processar(const de::retorno::TRetDownloadEvt& retorno, const std::string& pathNome);

  std::string PathNome;
  int32_t cdResposta = 0;
  std::string descResposta;
  TObjectList<TConsultaIdentEvento> Arquivos;
  TObjectList<TOcorrenciaeSocial> Ocorrencias;
};

}  // namespace vero::monitor::esocial
