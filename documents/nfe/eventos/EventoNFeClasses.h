/*
 * Holds an event as plain data in nested layers: a batch is a list of items, and each item joins
 * the event sent, its signature and the answer to it. The event's tpEvento says what kind it is,
 * while one flat detail class has room for the fields of all kinds, so filling the ones that suit
 * the type is up to the caller. Single groups are held by value and exist from the start; repeated
 * groups are owning lists that start empty and grow through New. Duplicates of the detail and of
 * the answer are made with the two copy functions declared at the end, which rebuild those lists.
 */
#pragma once
// The NF-e event model: one event's data with its detail group and the
// repeated groups below it, the authority's answer for the event, and the
// batch item and list. The model checks nothing: the writer records what
// is wrong as alerts.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "documents/nfe/VozuNFeClasses.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/base/VozuException.h"

namespace vero::documents::nfe {

using TVozuTipoEvento = VozuDFeConversao::TVozuTipoEvento;
using vknConversaoNFe::TAutorizacao;
using vknConversaoNFe::TtpMotivo;
using vknConversaoNFe::TvknTipoAutor;

// An owning list whose New appends an empty item and returns it.
template <typename T>
class TListaEvento : public vero::foundation::TVozuObjectList<T> {
 public:
  // The list owns the item, so the caller fills it through the returned pointer and must not
  // delete it. The pointer is good only while the item stays in the list; Clear ends it. T must be
  // default constructible.
  T* New() {
    T* item = new T();
    this->Add(item);
    return item;
  }
};

// Adds no members; the separate type lets a handler catch event errors alone, while handlers for
// EVozuException still catch them too. The base constructors are inherited as they are.
class EventoException : public vero::foundation::EVozuException {
 public:
  using vero::foundation::EVozuException::EVozuException;
};

class TDestinatario {
 public:
  std::string UF, CNPJCPF, idEstrangeiro, IE;
};

class TitemPedidoCollectionItem {
 public:
  vero::rtl::Currency qtdeItem;
  int32_t numItem = 0;
};

// TautXMLCollectionItem (a CNPJ or CPF) is the note model's.

class TdetPagCollectionItem {
 public:
  // The enums in this class start at real choices, not at an "unset" value: a new item already
  // reads as ipVista, fpDinheiro and bcVisa. Code that fills an item must set them whenever
  // something else applies.
  vknConversaoNFe::TvknIndicadorPagamento indPag = vknConversaoNFe::TvknIndicadorPagamento::ipVista;
  vknConversaoNFe::TvknFormaPagamento tPag = vknConversaoNFe::TvknFormaPagamento::fpDinheiro;
  std::string xPag;
  vero::rtl::Currency vPag;
  vero::rtl::TDateTime dPag = 0;
  std::string CNPJPag, UFPag, CNPJIF;
  vknConversaoNFe::TvknBandeiraCartao tBand = vknConversaoNFe::TvknBandeiraCartao::bcVisa;
  std::string cAut, CNPJReceb, UFReceb;
};

// One shape serves both taxes; TgCredPresCollectionItem holds it twice, once for each.
class TgIBSgCBS {
 public:
  VozuDFeConversao::TcCredPres cCredPres = VozuDFeConversao::TcCredPres::cpNenhum;
  double pCredPres = 0, vCredPres = 0;
};

class TgCredPresCollectionItem {
 public:
  int32_t nItem = 0;
  double vBC = 0;
  // Both groups are present in each item, so whether one was filled can be told only from its
  // contents, such as cCredPres still being cpNenhum.
  TgIBSgCBS gIBS, gCBS;
};

// The stock-control group of each reform list: a quantity and its unit
// (and, for the supplier-side loss, the two tax values).
class TgControleEstoque {
 public:
  double qConsumo = 0;
  std::string uConsumo;
};
// Same shape as the group above but with other member names, so code written against one of these
// groups doesn't compile against another.
class TgControleEstoqueZFM {
 public:
  double qtde = 0;
  std::string unidade;
};
class TgControleEstoquePerecimento {
 public:
  double qPerecimento = 0;
  std::string uPerecimento;
};
class TgControleEstoquePerecimentoForn {
 public:
  double qPerecimento = 0;
  std::string uPerecimento;
  // These are separate from the vIBS and vCBS that TItemReforma puts on the item itself. An item
  // of this list therefore has two pairs, item.vIBS and item.gControleEstoque.vIBS for example,
  // and setting one leaves the other unchanged.
  double vCBS = 0, vIBS = 0;
};
class TgControleEstoqueImobilizacao {
 public:
  double qImobilizado = 0;
  std::string uImobilizado;
};
class TgControleEstoqueComb {
 public:
  double qComb = 0;
  std::string uComb;
};
class TgControleEstoqueItemNaoFornecido {
 public:
  double qNaoFornecida = 0;
  std::string uNaoFornecida;
};

// The common part of the reform lists: item number, two tax values and a stock group whose type is
// the parameter. Estoque is held by value and must be default constructible and copy assignable,
// because CopiarLista creates and assigns whole items.
template <typename Estoque>
class TItemReforma {
 public:
  int32_t nItem = 0;
  double vIBS = 0, vCBS = 0;
  Estoque gControleEstoque;
};

// A derived class and not an alias like the others, because it adds a member. Copy it as this
// type: assigning through the TItemReforma base would drop DFeReferenciado.
class TgConsumoCollectionItem : public TItemReforma<TgControleEstoque> {
 public:
  TDFeReferenciado DFeReferenciado;
};
using TgConsumoZFMCollectionItem = TItemReforma<TgControleEstoqueZFM>;
using TgPerecimentoCollectionItem = TItemReforma<TgControleEstoquePerecimento>;
using TgPerecimentoFornCollectionItem = TItemReforma<TgControleEstoquePerecimentoForn>;
using TgImobilizacaoCollectionItem = TItemReforma<TgControleEstoqueImobilizacao>;
using TgConsumoCombCollectionItem = TItemReforma<TgControleEstoqueComb>;
using TgItemNaoFornecidoCollectionItem = TItemReforma<TgControleEstoqueItemNaoFornecido>;

// Has no stock group, so it stands apart from TItemReforma, and its values are credits with names
// of their own.
class TgCreditoCollectionItem {
 public:
  int32_t nItem = 0;
  double vCredIBS = 0, vCredCBS = 0;
};

// The detail fields of all event types side by side, with no mark of which are in use; that
// follows from tpEvento in the enclosing TInfEvento. A member added here must also be added to
// CopiarDetEvento.
class TDetEvento {
 public:
  std::string descEvento, xCorrecao;
  // Empty until SetxCondUso is first called, since the standard text comes from the setter and not
  // from construction. The reference is to the stored text, so a later set changes what it shows.
  const std::string& xCondUso() const { return fxCondUso; }
  // An empty text stores the correction letter's conditions of use.
  void SetxCondUso(const std::string& AValue);
  std::string nProt, xJust;
  int32_t cOrgaoAutor = 0;
  TvknTipoAutor tpAutor = TvknTipoAutor::taEmpresaEmitente;
  std::string verAplic;
  vero::rtl::TDateTime dhEmi = 0;
  VozuDFeConversao::TTipoNFe tpNF = VozuDFeConversao::TTipoNFe::tnEntrada;
  std::string IE;
  TDestinatario dest;
  vero::rtl::Currency vNF, vICMS, vST;
  TListaEvento<TitemPedidoCollectionItem> itemPedido;
  std::string idPedidoCancelado, chNFeRef;
  vero::rtl::TDateTime dhEntrega = 0;
  std::string nDoc, xNome;
  double latGPS = 0, longGPS = 0;
  std::string hashComprovante;
  vero::rtl::TDateTime dhHashComprovante = 0;
  std::string nProtEvento;
  TListaEvento<TautXMLCollectionItem> autXML;
  // Starts at the refusing value, so permission has to be given explicitly.
  TAutorizacao tpAutorizacao = TAutorizacao::taNaoPermite;
  vero::rtl::TDateTime dhTentativaEntrega = 0;
  int32_t nTentativa = 0;
  TtpMotivo tpMotivo = TtpMotivo::tmNaoEncontrado;
  std::string xJustMotivo, hashTentativaEntrega;
  vero::rtl::TDateTime dhHashTentativaEntrega = 0;
  std::string UF;
  TListaEvento<TdetPagCollectionItem> detPag;
  std::string tpEventoAut;
  TListaEvento<TgCredPresCollectionItem> gCredPres;
  TListaEvento<TgConsumoCollectionItem> gConsumo;
  TListaEvento<TgPerecimentoCollectionItem> gPerecimento;
  TListaEvento<TgImobilizacaoCollectionItem> gImobilizacao;
  TListaEvento<TgConsumoCombCollectionItem> gConsumoComb;
  TListaEvento<TgCreditoCollectionItem> gCredito;
  // Starts as not accepted; an acceptance has to be set explicitly.
  VozuDFeConversao::TIndAceitacao indAceitacao = VozuDFeConversao::TIndAceitacao::iaNaoAceite;
  // Equal to assigning the public field: it checks nothing and changes nothing else.
  void SetindAceitacao(VozuDFeConversao::TIndAceitacao AValue) { indAceitacao = AValue; }
  TListaEvento<TgConsumoZFMCollectionItem> gConsumoZFM;
  TListaEvento<TgPerecimentoFornCollectionItem> gPerecimentoForn;
  TListaEvento<TgItemNaoFornecidoCollectionItem> gItemNaoFornecido;
  vero::rtl::TDateTime dPrevEntrega = 0;

 private:
  // Private so that outside code can write it only through SetxCondUso, which replaces an empty
  // text.
  std::string fxCondUso;
};

class TInfEvento {
 public:
  std::string Id;
  // Starts at production, so an event meant for another environment must have this set before use.
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string CNPJ;
  // Zero stands for not set. Read it through GetcOrgao, which can fall back on the key; the bare
  // field gives just what was stored.
  int32_t cOrgao = 0;
  std::string chNFe;
  vero::rtl::TDateTime dhEvento = 0;
  // In this starting state DescricaoEvento returns an empty text, so set the type before asking
  // for the description or the code.
  TVozuTipoEvento tpEvento = TVozuTipoEvento::teNaoMapeado;
  int32_t nSeqEvento = 0;
  std::string versaoEvento;
  TDetEvento detEvento;

  // The stored authority, else the State that starts the key (0 without).
  int32_t GetcOrgao() const;
  std::string DescricaoEvento() const;
  // Six digits; "-99999" for an unmapped type.
  std::string TipoEvento() const;
};

class TRetchNFePendCollectionItem {
 public:
  std::string ChavePend;
};

// What the authority returned for one event. It repeats some names of TInfEvento, but cOrgao here
// is a bare field with no fallback on the key. A member added here must also be added to
// CopiarRetInfEvento.
class TRetInfEvento {
 public:
  std::string Id, NomeArquivo;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cOrgao = 0, cStat = 0;
  std::string xMotivo, chNFe;
  TVozuTipoEvento tpEvento = TVozuTipoEvento::teNaoMapeado;
  std::string xEvento;
  int32_t nSeqEvento = 0;
  std::string CNPJDest, emailDest;
  int32_t cOrgaoAutor = 0;
  vero::rtl::TDateTime dhRegEvento = 0;
  std::string nProt;
  TListaEvento<TRetchNFePendCollectionItem> chNFePend;
  std::string XML;
};

// Holds the event and its answer by value, so both live exactly as long as the item. Fields
// present in both, such as chNFe, tpEvento and nSeqEvento, are independent: filling the answer
// doesn't alter the event.
class TInfEventoCollectionItem {
 public:
  TInfEvento InfEvento;
  TSignature signature;
  TRetInfEvento RetInfEvento;
  std::string XmlEvento;
};

using TInfEventoCollection = TListaEvento<TInfEventoCollectionItem>;

// Copies everything but the owned lists' identity: the sending service and
// the XML loader give each batch its own objects.
void CopiarDetEvento(const TDetEvento& AOrigem, TDetEvento& ADestino);
// Any pending keys already in the destination are dropped, and pointers to them end with the call.
void CopiarRetInfEvento(const TRetInfEvento& AOrigem, TRetInfEvento& ADestino);

}  // namespace vero::documents::nfe
