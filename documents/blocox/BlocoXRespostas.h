#pragma once
// The answers of the Bloco X web service, one class per operation, read
// from the answer text placed in each class's TLeitor. Nothing is cleared
// by LerXml: every call gets a fresh answer object.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/xml/Leitor.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::blocox {

// A repeated group of an answer; New appends a fresh item and returns it.
template <typename T>
class TListaRetBlocoX : public vero::foundation::TVozuObjectList<T> {
 public:
  TListaRetBlocoX() : vero::foundation::TVozuObjectList<T>(true) {}
  T* New() {
    auto item = std::make_unique<T>();
    T* result = item.get();
    this->Add(std::move(item));
    return result;
  }
};

// ---- items ----

struct TRetEventoBlocoX {
  vero::rtl::TDateTime DataHora = 0;
  int32_t Codigo = 0;
  std::string Descricao;
  std::string Motivo;
};
using TRetEventoBlocoXCollection = TListaRetBlocoX<TRetEventoBlocoX>;

struct TRetArquivoBlocoX {
  std::string Recibo;
  std::string HashArquivo;
  std::string NumeroFabricacaoEcf;
  vero::rtl::TDateTime DataReferencia = 0;
  vero::rtl::TDateTime DataHoraRecepcao = 0;
  vero::rtl::TDateTime DataHoraProcessamento = 0;
  int32_t TipoRecepcaoCodigo = 0;
  std::string TipoRecepcaoDescricao;
  int32_t SituacaoProcessamentoCodigo = 0;
  std::string SituacaoProcessamentoDescricao;
};
using TRetArquivoBlocoXCollection = TListaRetBlocoX<TRetArquivoBlocoX>;

struct TRetReciboBlocoX {
  std::string Recibo;
};
using TRetReciboBlocoXCollection = TListaRetBlocoX<TRetReciboBlocoX>;

struct TRetAvisoBlocoX {
  int32_t Codigo = 0;
  std::string Descricao;
};
using TRetAvisoBlocoXCollection = TListaRetBlocoX<TRetAvisoBlocoX>;

struct TRetPendenciaBlocoX {
  int32_t Codigo = 0;
  std::string Descricao;
  int32_t Quantidade = 0;
  TRetReciboBlocoXCollection Recibos;
};
using TRetPendenciaBlocoXCollection = TListaRetBlocoX<TRetPendenciaBlocoX>;

struct TRetECFBlocoX {
  int32_t QuantidadeAvisos = 0;
  int32_t QuantidadePendencias = 0;
  std::string NumeroFabricacaoEcf;
  std::string SituacaoPafEcfDescricao;
  int32_t SituacaoPafEcfCodigo = 0;
  TRetAvisoBlocoXCollection Avisos;
  TRetPendenciaBlocoXCollection Pendencias;
};
using TRetECFBlocoXCollection = TListaRetBlocoX<TRetECFBlocoX>;

struct TRetConsPendContrEstoqueBlocoX {
  vero::rtl::TDateTime DataReferencia = 0;
  TRetPendenciaBlocoXCollection Pendencias;
  TRetAvisoBlocoXCollection Avisos;
};

class TRetConsPendContrEstoqueBlocoXCollection : public TListaRetBlocoX<TRetConsPendContrEstoqueBlocoX> {
 public:
  int32_t QuantidadePendencias = 0;
  int32_t QuantidadeAvisos = 0;
};

struct TRetConsPendContrReducoesZBlocoX {
  TRetECFBlocoXCollection ECFs;
};

struct TRetEstabelecimentoBlocoX {
  std::string IE;
  int32_t QuantidadeAvisos = 0;
  int32_t QuantidadePendencias = 0;
  vero::rtl::TDateTime DataInicioObrigacao = 0;
  bool TransmiteEstoque = false;
  std::string NomeEmpresarial;
};
using TRetEstabelecimentoBlocoXCollection = TListaRetBlocoX<TRetEstabelecimentoBlocoX>;

// ---- answers ----

// What every answer has: its reader, whose text the operation sets.
class TRetBlocoX {
 public:
  TRetBlocoX() = default;
  virtual ~TRetBlocoX() = default;
  TRetBlocoX(const TRetBlocoX&) = delete;
  TRetBlocoX& operator=(const TRetBlocoX&) = delete;

  TLeitor& Leitor() { return fLeitor; }
  // True when the answer's root element was found.
  virtual bool LerXml() = 0;

 protected:
  TLeitor fLeitor;
};

class TRetTransmitirBlocoX : public TRetBlocoX {
 public:
  bool LerXml() override;

  std::string Recibo;
  int32_t SituacaoProcCod = 0;
  std::string SituacaoProcStr;
  std::string Mensagem;
};

// The processing query, the cancellation and the reprocessing answer with
// the same root and fields.
class TRetManutencaoBlocoX : public TRetBlocoX {
 public:
  bool LerXml() override;

  int32_t SituacaoOperCod = 0;
  std::string SituacaoOperStr;
  std::string Recibo;
  int32_t SituacaoProcCod = 0;
  std::string SituacaoProcStr;
};

class TRetConsultaArquivoBlocoX : public TRetManutencaoBlocoX {};
class TRetCancelarBlocoX : public TRetManutencaoBlocoX {};
class TRetReprocessarBlocoX : public TRetManutencaoBlocoX {};

class TRetConsHistBlocoX : public TRetBlocoX {
 public:
  bool LerXml() override;

  int32_t SituacaoOperCod = 0;
  std::string SituacaoOperStr;
  std::string Recibo;
  TRetEventoBlocoXCollection Eventos;
};

class TRetListarBlocoX : public TRetBlocoX {
 public:
  bool LerXml() override;

  int32_t SituacaoOperCod = 0;
  std::string SituacaoOperStr;
  std::string IE;
  TRetArquivoBlocoXCollection Arquivos;
};

class TRetDownloadBlocoX : public TRetBlocoX {
 public:
  bool LerXml() override;

  int32_t SituacaoOperCod = 0;
  std::string SituacaoOperStr;
  std::string Recibo;
  // The file as the service sends it.
  std::string Arquivo;
};

class TRetConsPendContribuinteBlocoX : public TRetBlocoX {
 public:
  bool LerXml() override;

  std::string IE;
  vero::rtl::TDateTime DataInicioObrigacao = 0;
  int32_t SituacaoOperCod = 0;
  bool TransmiteEstoque = false;
  std::string SituacaoOperStr;
  TRetConsPendContrReducoesZBlocoX ReducoesZ;
  TRetConsPendContrEstoqueBlocoXCollection Estoque;
};

class TRetConsPendDesenvolvedorPafEcfBlocoX : public TRetBlocoX {
 public:
  bool LerXml() override;

  int32_t SituacaoOperCod = 0;
  std::string SituacaoOperStr;
  TRetEstabelecimentoBlocoXCollection Estabelecimentos;
};

// "true"/"false" in any letter case or a number (0 false); anything
// else, an empty text included, is true.
bool TransmiteEstoqueDeTexto(const std::string& ATexto);

}  // namespace vero::documents::blocox
