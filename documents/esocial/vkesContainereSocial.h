#pragma once
// The event-group containers' shared shape: one table of every event kind
// a container holds (its group, code, type, signing element, schema,
// whether a loaded XML is read into the model, and the collection that
// holds it), and one container walking its group's rows for every pass.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "documents/core/vkesConversaoeSocial.h"
#include "documents/esocial/ZarpeSocialEventos.h"
#include "documents/esocial/eSocialModelo.h"
#include "foundation/runtime/Component.h"

namespace vero::documents::esocial {

using TFabricaColecaoeSocial = std::unique_ptr<TeSocialCollection> (*)(vero::rtl::TComponent* AOwner);

template <typename TColecao>
std::unique_ptr<TeSocialCollection> FabricaColecaoeSocial(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TColecao>(AOwner);
}

struct TLinhaContainereSocial {
  TGrupoContainereSocial Grupo;
  // The container's property holding the collection ("S1000").
  std::string_view Propriedade;
  // The code in file names ("S-1000").
  std::string_view Codigo;
  vkesConversaoeSocial::TTipoEvento TipoEvento;
  // The element handed to the signer.
  std::string_view Elemento;
  vkesConversaoeSocial::TeSocialSchema Schema;
  // A loaded XML is also read into the event's model.
  bool LerXML;
  // Null while the event's unit is not built: every pass skips the row.
  TFabricaColecaoeSocial Fabrica;
};

inline constexpr size_t cQuantidadeLinhasContainereSocial = 53;
// Grouped by container, in the order every pass visits them.
extern const std::array<TLinhaContainereSocial, cQuantidadeLinhasContainereSocial> cLinhasContainereSocial;

// The container of one group: a collection per row of the group that has
// a factory, every operation over them in row order. It raises nothing of
// its own; an event's failure ends the pass at that event.
class TContainereSocial : public IContainereSocial {
 public:
  TContainereSocial(TZarpeSocial& AOwner, TGrupoContainereSocial AGrupo);
  ~TContainereSocial() override;
  TContainereSocial(const TContainereSocial&) = delete;
  TContainereSocial& operator=(const TContainereSocial&) = delete;

  void Clear() override;
  int Count() const override;
  void Gerar() override;
  void Assinar() override;
  void Validar() override;
  void SaveToFiles() override;
  bool LoadFromString(const std::string& AXML) override;
  bool LoadFromIni(const std::string& AIniString) override;
  void XMLsEventos(std::vector<std::string>& AXMLs) const override;

  TZarpeSocial& Owner() const { return fOwner; }
  // The collection of a type; null when the group has no row for it or
  // the row has no factory yet.
  TeSocialCollection* Colecao(vkesConversaoeSocial::TTipoEvento ATipo) const;

 protected:
  // The typed property behind a row of this group.
  template <typename TColecao>
  TColecao& ColecaoTipada(vkesConversaoeSocial::TTipoEvento ATipo) const {
    return dynamic_cast<TColecao&>(*Colecao(ATipo));
  }

 private:
  struct TEntrada {
    const TLinhaContainereSocial* Linha;
    std::unique_ptr<TeSocialCollection> Colecao;
  };
  const TEntrada* Entrada(vkesConversaoeSocial::TTipoEvento ATipo) const;

  TZarpeSocial& fOwner;
  std::vector<TEntrada> fEntradas;
};

}  // namespace vero::documents::esocial
