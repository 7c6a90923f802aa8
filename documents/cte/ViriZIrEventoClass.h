#pragma once
// The CT-e event model: one event with the detail record that carries the
// fields of every event group (the issuer's and the authority's), its lists,
// the authority's answer to an event, and the description of each event
// type. The model checks nothing: the writer records what is wrong as
// alerts.

#include <cstdint>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkteConversaoCTe.h"
#include "foundation/base/VozuException.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::cte {

using TVozuTipoEvento = VozuDFeConversao::TVozuTipoEvento;
using TVozuTipoAmbienteEv = VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TModal;
using vkteConversaoCTe::TEspecie;
using vkteConversaoCTe::TtpMotivo;
using vkteConversaoCTe::TvkteTipoCTe;
using vkteConversaoCTe::TvkteTomador;

// An owning list whose New appends an empty item and returns it.
template <typename T>
class TListaEventoCTe : public vero::foundation::TVozuObjectList<T> {
 public:
  T* New() {
    T* item = new T();
    this->Add(item);
    return item;
  }
  T* GetItem(int AIndex) const { return this->Items(AIndex); }
};

class EventoException : public vero::foundation::EVozuException {
 public:
  using vero::foundation::EVozuException::EVozuException;
};

// The fixed condition of use of the correction letter.
extern const char* const cCondUsoCCeCTe;

class TInfCorrecaoCollectionItem {
 public:
  std::string grupoAlterado, campoAlterado, valorAlterado;
  int32_t nroItemAlterado = 0;
};
class TInfCorrecaoCollection : public TListaEventoCTe<TInfCorrecaoCollectionItem> {};

class TInfEspecieCollectionItem {
 public:
  TEspecie tpEspecie = TEspecie::teNumerario;
  vero::rtl::Currency vEspecie;
};
class TInfEspecieCollection : public TListaEventoCTe<TInfEspecieCollectionItem> {};

class TInfRemDest {
 public:
  std::string CNPJCPF, IE, UF, xNome;
};

class TInfGTVCollectionItem {
 public:
  std::string nDoc, id, serie, subserie;
  vero::rtl::TDateTime dEmi = 0;
  int32_t nDV = 0;
  vero::rtl::Currency qCarga;
  TInfEspecieCollection infEspecie;
  TInfRemDest rem, dest;
  std::string placa, UF, RNTRC;
};
class TInfGTVCollection : public TListaEventoCTe<TInfGTVCollectionItem> {};

class TInfEntregaCollectionItem {
 public:
  std::string chNFe;
};
class TInfEntregaCollection : public TListaEventoCTe<TInfEntregaCollectionItem> {};

// The MDF-e link of an authority event.
class TMDFe {
 public:
  std::string chMDFe;
  TModal modal = TModal::mdRodoviario;
  vero::rtl::TDateTime dhEmi = 0;
  std::string nProt;
  vero::rtl::TDateTime dhRecbto = 0;
};

class Tpgto {
 public:
  std::string tpMeioPgto, CNPJReceb, CNPJBasePSP;
  int32_t nPag = 0;
  std::string idTransacao;
};

class TDetEvento {
 public:
  TDetEvento();

  std::string descEvento;
  std::string nProt;
  std::string xJust;
  std::string xObs;
  vero::rtl::Currency vICMS, vICMSST, vTPrest, vCarga;
  TvkteTomador toma = TvkteTomador::tmRemetente;
  std::string UF;
  std::string CNPJCPF, IE;
  TModal modal = TModal::mdRodoviario;
  std::string UFIni, UFFim;
  TvkteTipoCTe tpCTe = TvkteTipoCTe::tcNormal;
  vero::rtl::TDateTime dhEmi = 0;
  std::string xRegistro;
  std::string nDoc;
  TInfCorrecaoCollection infCorrecao;
  const std::string& xCondUso() const { return fxCondUso; }
  // Whatever is given, the fixed text is kept.
  void SetxCondUso(const std::string& AValue);
  TInfGTVCollection infGTV;
  vero::rtl::TDateTime dhEntrega = 0;
  std::string xNome;
  double latitude = 0, longitude = 0;
  std::string hashEntrega;
  vero::rtl::TDateTime dhHashEntrega = 0;
  TInfEntregaCollection infEntrega;
  std::string nProtCE;
  vero::rtl::TDateTime dhTentativaEntrega = 0;
  int32_t nTentativa = 0;
  TtpMotivo tpMotivo = TtpMotivo::tmNaoEncontrado;
  std::string xJustMotivo, hashTentativaEntrega;
  vero::rtl::TDateTime dhHashTentativaEntrega = 0;
  std::string nProtIE;
  TMDFe MDFe;
  TInfRemDest emit;
  int32_t cUFTransito = 0, cUnidFiscal = 0;
  std::string xUnidFiscal;
  vero::rtl::TDateTime dhPass = 0;
  std::string CPFFunc, xFunc, tpTransm, tpSentido, placa, chMDFe, SegCodBarras;
  Tpgto pgto;
  std::string nProtVincPgto;

 private:
  std::string fxCondUso;
};

class TInfEvento {
 public:
  std::string Id;
  TVozuTipoAmbienteEv tpAmb = TVozuTipoAmbienteEv::taProducao;
  std::string CNPJ;
  int32_t cOrgao = 0;
  std::string chCTe;
  vero::rtl::TDateTime dhEvento = 0;
  TVozuTipoEvento tpEvento = TVozuTipoEvento::teNaoMapeado;
  int32_t nSeqEvento = 0;
  std::string versaoEvento;
  TDetEvento detEvento;

  // cOrgao, or the key's first two digits when it is 0.
  int32_t GetcOrgao() const;
  // The six-digit code of tpEvento.
  std::string TipoEvento() const;
  std::string DescricaoEvento() const;
};

class TRetInfEvento {
 public:
  std::string Id;
  TVozuTipoAmbienteEv tpAmb = TVozuTipoAmbienteEv::taProducao;
  std::string verAplic;
  int32_t cOrgao = 0;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string chCTe;
  TVozuTipoEvento tpEvento = TVozuTipoEvento::teNaoMapeado;
  std::string xEvento;
  int32_t nSeqEvento = 0;
  std::string CNPJDest;
  std::string emailDest;
  vero::rtl::TDateTime dhRegEvento = 0;
  std::string nProt;
  std::string XML;
  std::string NomeArquivo;
};

// The description written as descEvento; "" for a type without one.
std::string DescricaoTipoEventoCTe(TVozuTipoEvento ATipo);

}  // namespace vero::documents::cte
