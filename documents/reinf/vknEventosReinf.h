#pragma once
// The container of every EFD-Reinf event being prepared: one collection per
// event kind, as rows of one table in the order of every pass (generate,
// sign, validate, save, count, clear, load). A row whose event unit is not
// built yet has no factory: it holds no collection and every pass skips it.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "documents/core/vknConversaoReinf.h"
#include "documents/reinf/events/vknReinfUnidade.h"

namespace vero::documents::reinf {

namespace r1000 {
class TR1000Collection;
}

namespace r1050 {
class TR1050Collection;
}

namespace r1070 {
class TR1070Collection;
}

namespace r2010 {
class TR2010Collection;
}

namespace r2020 {
class TR2020Collection;
}

namespace r2030 {
class TR2030Collection;
}

namespace r2040 {
class TR2040Collection;
}

namespace r2050 {
class TR2050Collection;
}

namespace r2055 {
class TR2055Collection;
}

namespace r2060 {
class TR2060Collection;
}

namespace r2098 {
class TR2098Collection;
}

namespace r2099 {
class TR2099Collection;
}

namespace r4099 {
class TR4099Collection;
}

namespace r9000 {
class TR9000Collection;
}

namespace r2070 {
class TR2070Collection;
}

namespace r3010 {
class TR3010Collection;
}

namespace r4010 {
class TR4010Collection;
}

namespace r4020 {
class TR4020Collection;
}

namespace r4040 {
class TR4040Collection;
}

namespace r4080 {
class TR4080Collection;
}

class TVozuReinf;

using TFabricaColecaoReinf = std::unique_ptr<TReinfColecaoEventos> (*)(TVozuReinf* AOwner);

template <typename TColecao>
std::unique_ptr<TReinfColecaoEventos> FabricaColecaoReinf(TVozuReinf* AOwner) {
  return std::make_unique<TColecao>(AOwner);
}

// One row: the container's property ("R1000") and the event type; the
// code, element and schema of the type come from its conversions.
struct TLinhaReinfEventos {
  std::string_view Propriedade;
  TTipoEventoReinf TipoEvento;
  // The event's writer stores its XML through SetXML itself (R-9000).
  bool GravaXMLProprio;
  TFabricaColecaoReinf Fabrica;
};

inline constexpr size_t cQuantidadeLinhasReinfEventos = 20;
extern const std::array<TLinhaReinfEventos, cQuantidadeLinhasReinfEventos> cLinhasReinfEventos;

class TReinfEventos {
 public:
  explicit TReinfEventos(TVozuReinf& AOwner);
  ~TReinfEventos();
  TReinfEventos(const TReinfEventos&) = delete;
  TReinfEventos& operator=(const TReinfEventos&) = delete;

  void Clear();
  int Count() const;
  // Each event writes its XML, which is stored (signed) through SetXML; an
  // event that came in as XML keeps its text.
  void Gerar();
  // Each event signed again over its element.
  void Assinar();
  // Each event against its schema; the first failure raises.
  void Validar();
  // Each event to its file, recorded in the list's Gerados.
  void SaveToFiles();
  // The event of the text added to its collection; true when the container
  // then holds any event. A return kind or an unknown text adds nothing.
  bool LoadFromString(const std::string& AXML);
  bool LoadFromIni(const std::string& AIniString);
  // Every event's current XML, rows in order, events in list order.
  void XMLsEventos(std::vector<std::string>& AXMLs) const;

  // The collection of a type; null for a type without a row or a factory.
  TReinfColecaoEventos* Colecao(TTipoEventoReinf ATipo) const;
  template <typename TColecao>
  TColecao& ColecaoTipada(TTipoEventoReinf ATipo) const {
    return dynamic_cast<TColecao&>(*Colecao(ATipo));
  }

  // One typed property per row whose unit is built.
  r1000::TR1000Collection& R1000() const;
  r1050::TR1050Collection& R1050() const;
  r1070::TR1070Collection& R1070() const;
  r2010::TR2010Collection& R2010() const;
  r2020::TR2020Collection& R2020() const;
  r2030::TR2030Collection& R2030() const;
  r2040::TR2040Collection& R2040() const;
  r2050::TR2050Collection& R2050() const;
  r2055::TR2055Collection& R2055() const;
  r2060::TR2060Collection& R2060() const;
  r2098::TR2098Collection& R2098() const;
  r2099::TR2099Collection& R2099() const;
  r4099::TR4099Collection& R4099() const;
  r9000::TR9000Collection& R9000() const;
  r2070::TR2070Collection& R2070() const;
  r3010::TR3010Collection& R3010() const;
  r4010::TR4010Collection& R4010() const;
  r4020::TR4020Collection& R4020() const;
  r4040::TR4040Collection& R4040() const;
  r4080::TR4080Collection& R4080() const;

  TVozuReinf& Owner() const { return fOwner; }

 private:
  struct TEntrada {
    const TLinhaReinfEventos* Linha;
    std::unique_ptr<TReinfColecaoEventos> Colecao;
  };
  const TEntrada* Entrada(TTipoEventoReinf ATipo) const;
  template <typename F>
  void ParaCada(F AFuncao) {
    for (TEntrada& e : fEntradas)
      for (int i = 0; i < e.Colecao->Count(); ++i) AFuncao(e, i, e.Colecao->Evento(i));
  }

  TVozuReinf& fOwner;
  std::vector<TEntrada> fEntradas;
};

}  // namespace vero::documents::reinf
