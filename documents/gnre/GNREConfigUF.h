#pragma once
// A State's GNRE configuration: the query "TConsultaConfigUf" (TConsConfigUF)
// and the answer "TConfigUf" (TTConfigUf), which hands its revenue codes to
// TRetReceita and its five sub-readers. The answer's tags carry the "ns1:"
// prefix as the service writes them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/Gerador.h"
#include "documents/core/xml/Leitor.h"
#include "foundation/base/VozuObjectList.h"

namespace vero::documents::gnre {

using TVozuTipoAmbiente = VozuDFeConversao::TVozuTipoAmbiente;

// The revenue code whose query names the courier choice.
inline constexpr int32_t cReceitaComCourier = 100056;

// ---- the query ----

class TConsConfigUF {
 public:
  TGerador& Gerador() { return fGerador; }
  const TGerador& Gerador() const { return fGerador; }

  // True when the generator raised no alert; the text is the generator's.
  bool GerarXML();

  std::string uf;
  TVozuTipoAmbiente ambiente = TVozuTipoAmbiente::taProducao;
  // 0: no revenue code.
  int32_t receita = 0;
  // "S" or "N".
  std::string courier;

 private:
  TGerador fGerador;
};

// ---- the answer ----

// An owning list whose New makes, appends and returns an entry.
template <typename T>
class TListaConfigUf : public vero::foundation::TVozuObjectList<T> {
 public:
  TListaConfigUf() : vero::foundation::TVozuObjectList<T>(true) {}
  T* New() {
    T* item = new T();
    this->Add(item);
    return item;
  }
};

struct TRetInfCodigoDescricao {
  int32_t codigo = 0;
  std::string descricao;
};
using TRetInfDetalhamentoReceita = TRetInfCodigoDescricao;
using TRetInfProduto = TRetInfCodigoDescricao;
using TRetInfPeriodoApuracao = TRetInfCodigoDescricao;
using TRetInfTipoDocumentoOrigem = TRetInfCodigoDescricao;

struct TRetInfCampoAdicional {
  std::string obrigatorio;
  int32_t codigo = 0;
  std::string tipo;
  int32_t tamanho = 0;
  int32_t casasDecimais = 0;
  std::string titulo;
};

struct TRetInfReceita {
  int32_t codigo = 0;
  std::string descricao;
  std::string courier;
  std::string exigeContribuinteEmitente;
  std::string exigeDetalhamentoReceita;
  std::string exigeProduto;
  std::string exigePeriodoReferencia;
  std::string exigePeriodoApuracao;
  std::string exigeParcela;
  std::string valorExigido;
  std::string exigeDocumentoOrigem;
  std::string exigeContribuinteDestinatario;
  std::string exigeDataVencimento;
  std::string exigeDataPagamento;
  std::string exigeConvenio;
  std::string exigeCamposAdicionais;
  std::string aceitaPgPix;
};

class TRetInfReceitaCollectionItem {
 public:
  TRetInfReceita receita;
  TListaConfigUf<TRetInfDetalhamentoReceita> detalhamentosReceita;
  TListaConfigUf<TRetInfProduto> produtos;
  TListaConfigUf<TRetInfPeriodoApuracao> periodosApuracao;
  TListaConfigUf<TRetInfTipoDocumentoOrigem> tiposDocumentosOrigem;
  TListaConfigUf<TRetInfCampoAdicional> camposAdicionais;
};
using TRetInfReceitaCollection = TListaConfigUf<TRetInfReceitaCollectionItem>;

// A list of one kind inside a revenue code ("ns1:produtos" of
// "ns1:produto" ...), read from the text placed in its reader.
template <typename E>
class TRetListaReceita {
 public:
  virtual ~TRetListaReceita() = default;
  TLeitor& Leitor() { return fLeitor; }
  TListaConfigUf<E>& Lista() { return fLista; }
  // False without the list element; a list element without entries gives
  // one empty entry.
  bool LerXml();

 protected:
  TRetListaReceita(std::string_view ATagLista, std::string_view ATagEntrada)
      : fTagLista(ATagLista), fTagEntrada(ATagEntrada) {}
  virtual void LerEntrada(E& AEntrada) = 0;

  TLeitor fLeitor;

 private:
  TListaConfigUf<E> fLista;
  std::string_view fTagLista, fTagEntrada;
};

class TRetCodigoDescricao : public TRetListaReceita<TRetInfCodigoDescricao> {
 public:
  using TRetListaReceita::TRetListaReceita;

 protected:
  void LerEntrada(TRetInfCodigoDescricao& AEntrada) override;
};

class TRetDetalhamentoReceita : public TRetCodigoDescricao {
 public:
  TRetDetalhamentoReceita() : TRetCodigoDescricao("ns1:detalhamentosReceita", "ns1:detalhamentoReceita") {}
};
class TRetProduto : public TRetCodigoDescricao {
 public:
  TRetProduto() : TRetCodigoDescricao("ns1:produtos", "ns1:produto") {}
};
class TRetPeriodoApuracao : public TRetCodigoDescricao {
 public:
  TRetPeriodoApuracao() : TRetCodigoDescricao("ns1:periodosApuracao", "ns1:periodoApuracao") {}
};
class TRetTipoDocumentoOrigem : public TRetCodigoDescricao {
 public:
  TRetTipoDocumentoOrigem() : TRetCodigoDescricao("ns1:tiposDocumentosOrigem", "ns1:tipoDocumentoOrigem") {}
};

class TRetCampoAdicional : public TRetListaReceita<TRetInfCampoAdicional> {
 public:
  TRetCampoAdicional() : TRetListaReceita("ns1:camposAdicionais", "ns1:campoAdicional") {}

 protected:
  void LerEntrada(TRetInfCampoAdicional& AEntrada) override;
};

// The revenue codes ("ns1:receitas"), read from the text placed in its
// reader.
class TRetReceita {
 public:
  TLeitor& Leitor() { return fLeitor; }
  TRetInfReceitaCollection& Lista() { return fLista; }
  const TRetInfReceitaCollection& Lista() const { return fLista; }
  // False without "ns1:receitas"; without any "ns1:receita" one empty item.
  bool LerXml();

 private:
  void LerReceita(TRetInfReceitaCollectionItem& AItem, const std::string& ATexto);

  TLeitor fLeitor;
  TRetInfReceitaCollection fLista;
  // The last of each kind, replaced for every revenue code.
  std::unique_ptr<TRetDetalhamentoReceita> fDetalhamentoReceita;
  std::unique_ptr<TRetProduto> fProduto;
  std::unique_ptr<TRetPeriodoApuracao> fPeriodoApuracao;
  std::unique_ptr<TRetTipoDocumentoOrigem> fTipoDocumentoOrigem;
  std::unique_ptr<TRetCampoAdicional> fCampoAdicional;
};

struct TenderecoObr {
  std::string emitCpf;
  std::string emitCnpj;
};

class TTConfigUf {
 public:
  TLeitor& Leitor() { return fLeitor; }
  // True when the answer holds "ns1:TConfigUf".
  bool LerXml();

  TVozuTipoAmbiente ambiente = TVozuTipoAmbiente::taProducao;
  std::string Uf;
  int32_t codigo = 0;
  std::string descricao;
  std::string exigeUfFavorecida;
  std::string exigeReceita;
  std::string exigeDetalhamentoReceita;
  TRetReceita receitas;
  std::string exigeContribuinteEmitente;
  std::string exigeProduto;
  std::string exigeDataVencimento;
  std::string exigeDocumentoOrigem;
  std::string exigePeriodoApuracao;
  std::string exigeDataPagamento;
  std::string exigePeriodoReferencia;
  std::string exigeContribuinteDestinatario;
  std::string exigeParcela;
  std::string exigeConvenio;
  TenderecoObr enderecoObr;

 private:
  TLeitor fLeitor;
};

}  // namespace vero::documents::gnre
