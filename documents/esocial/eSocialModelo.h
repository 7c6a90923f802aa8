#pragma once
// The groups several eSocial events share, plus the roots of every event
// class and every event list. Field names are the tags (and INI keys) they
// carry, so a field table can point at them directly. Owned parts are
// plain members; lazy parts exist only once asked for, so a writer that
// tests Inst writes nothing for a part nobody touched.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "documents/core/vkesConversaoeSocial.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial {

using namespace vero::documents::vkesConversaoeSocial;
using vero::rtl::TDateTime;

// A list owning its items; references to items stay valid as it grows.
template <typename T>
class TListaeSocial {
 public:
  TListaeSocial() = default;
  TListaeSocial(const TListaeSocial&) = delete;
  TListaeSocial& operator=(const TListaeSocial&) = delete;
  virtual ~TListaeSocial() = default;

  T& New() {
    itens_.push_back(std::make_unique<T>());
    return *itens_.back();
  }
  int Count() const { return static_cast<int>(itens_.size()); }
  T& Items(int i) { return *itens_.at(static_cast<size_t>(i)); }
  const T& Items(int i) const { return *itens_.at(static_cast<size_t>(i)); }
  void Clear() { itens_.clear(); }

  // Range-for over the items themselves.
  template <typename P, typename R>
  struct TIterador {
    P it;
    R& operator*() const { return **it; }
    TIterador& operator++() {
      ++it;
      return *this;
    }
    bool operator!=(const TIterador& o) const { return it != o.it; }
  };
  auto begin() { return TIterador<typename std::vector<std::unique_ptr<T>>::iterator, T>{itens_.begin()}; }
  auto end() { return TIterador<typename std::vector<std::unique_ptr<T>>::iterator, T>{itens_.end()}; }
  auto begin() const {
    return TIterador<typename std::vector<std::unique_ptr<T>>::const_iterator, const T>{itens_.begin()};
  }
  auto end() const {
    return TIterador<typename std::vector<std::unique_ptr<T>>::const_iterator, const T>{itens_.end()};
  }

 private:
  std::vector<std::unique_ptr<T>> itens_;
};

// A part made on first use. The const access never creates: a part that
// does not exist reads as a fresh one.
template <typename T>
class TParteSobDemanda {
 public:
  T& Get() {
    if (!p_) p_ = std::make_unique<T>();
    return *p_;
  }
  const T& Get() const {
    if (p_) return *p_;
    static const T vazio{};
    return vazio;
  }
  bool Inst() const { return p_ != nullptr; }

 private:
  std::unique_ptr<T> p_;
};

// Getter and existence test of a lazy part, named after the part.
#define VERO_ESOCIAL_PARTE(Tipo, nome)                     \
 public:                                                   \
  Tipo& nome() { return f_##nome.Get(); }                 \
  const Tipo& nome() const { return f_##nome.Get(); }     \
  bool nome##Inst() const { return f_##nome.Inst(); }     \
                                                           \
 private:                                                  \
  TParteSobDemanda<Tipo> f_##nome;                         \
                                                           \
 public:

// The root of every event class.
class TeSocial {
 public:
  virtual ~TeSocial() = default;
  // Normally 36 characters: "ID" and 34 digits.
  std::string Id;
  // The last five digits of a generated Id; 0 draws one.
  int Sequencial = 0;
};

class TeSocialEvento;

// The base of every event list: it keeps the component its events are
// made against, and lets the containers drive any kind of list alike.
class TeSocialCollection {
 public:
  explicit TeSocialCollection(vero::rtl::TComponent* AOwner) : owner_(AOwner) {}
  TeSocialCollection(const TeSocialCollection&) = delete;
  TeSocialCollection& operator=(const TeSocialCollection&) = delete;
  virtual ~TeSocialCollection() = default;
  vero::rtl::TComponent* Owner() const { return owner_; }
  virtual int Count() const = 0;
  virtual void Clear() = 0;
  // Appends a new item; its event.
  virtual TeSocialEvento& NovoEvento() = 0;
  // Drops the last item, one whose reading failed before it held any XML.
  virtual void RemoverUltimo() = 0;
  virtual TeSocialEvento& Evento(int AIndex) = 0;
  // Empties this list and moves the other list's items into it, so no
  // event ends up owned twice. Lists of other kinds are refused.
  virtual void TomarItens(TeSocialCollection& AOutra) = 0;

 private:
  vero::rtl::TComponent* owner_;
};

// An event list whose items are made with the list's component.
template <typename TItem>
class TeSocialLista : public TeSocialCollection {
 public:
  using TeSocialCollection::TeSocialCollection;
  TItem& New() {
    itens_.push_back(std::make_unique<TItem>(Owner()));
    return *itens_.back();
  }
  int Count() const override { return static_cast<int>(itens_.size()); }
  TItem& Items(int i) { return *itens_.at(static_cast<size_t>(i)); }
  const TItem& Items(int i) const { return *itens_.at(static_cast<size_t>(i)); }
  void Clear() override { itens_.clear(); }
  TeSocialEvento& NovoEvento() override { return New().Evento(); }
  void RemoverUltimo() override {
    if (!itens_.empty()) itens_.pop_back();
  }
  TeSocialEvento& Evento(int AIndex) override { return Items(AIndex).Evento(); }
  void TomarItens(TeSocialCollection& AOutra) override {
    if (&AOutra == this) return;
    auto* outra = dynamic_cast<TeSocialLista*>(&AOutra);
    if (outra == nullptr) throw std::invalid_argument("Lista de eventos de outro tipo.");
    itens_ = std::move(outra->itens_);
    outra->itens_.clear();
  }

 private:
  std::vector<std::unique_ptr<TItem>> itens_;
};

// ---- identification ----

struct TIdeEvento {
  tpProcEmi procEmi = tpProcEmi::peAplicEmpregador;
  std::string verProc;
};

struct TIdeEvento2 : TIdeEvento {
  tpIndRetificacao indRetif = tpIndRetificacao::ireOriginal;
  std::string nrRecibo;
  std::string indGuia;
};

struct TIdeEvento3 : TIdeEvento2 {
  tpIndApuracao indApuracao = tpIndApuracao::iapuMensal;
  std::string perApur;
};

struct TIdeEvento4 : TIdeEvento {
  tpIndApuracao indApuracao = tpIndApuracao::iapuMensal;
  std::string perApur;
  std::string indGuia;
};

// Identification of totalizers read back from answers.
struct TIdeEvento5 {
  std::string nrRecArqBase;
  tpIndApuracao IndApuracao = tpIndApuracao::iapuMensal;
  std::string perApur;
};

struct TInscricao {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
};

struct TIdeEmpregador : TInscricao {
  // Set from the component's employer type by the readers that ask for it.
  bool OrgaoPublico = false;
};
// The transmitter of a batch.
struct TIdeTransmissor : TIdeEmpregador {};

struct TIdePeriodo {
  std::string iniValid;
  std::string fimValid;
};

struct TideTrabalhador {
  std::string cpfTrab;
};

struct TideTrabalhador2 : TideTrabalhador {
  std::string nisTrab;
};

struct TProcJudTrabCollectionItem {
  tpTpTrib tpTrib = tpTpTrib::ttIRRF;
  std::string nrProcJud;
  std::string codSusp;
};
using TProcJudTrabCollection = TListaeSocial<TProcJudTrabCollectionItem>;

struct TideTrabalhador3 : TideTrabalhador {
  TProcJudTrabCollection procJudTrab;
};

struct TideTrabSemVinc : TideTrabalhador2 {
  int codCateg = 0;
  std::string matricula;
};

struct TIdeVinculo {
  std::string cpfTrab;
  std::string nisTrab;
  std::string matricula;
  int codCateg = 0;
};

struct TIdeFolhaPagto {
  tpIndApuracao indApuracao = tpIndApuracao::iapuMensal;
  std::string perApur;
};

struct TIdeRespInf {
  std::string nmResp;
  std::string cpfResp;
  std::string telefone;
  std::string email;
};

struct TEmitente {
  std::string nmEmit;
  tpIdeOC ideOC = tpIdeOC::idNenhum;
  std::string nrOC;
  std::string ufOC;
};

}  // namespace vero::documents::esocial
