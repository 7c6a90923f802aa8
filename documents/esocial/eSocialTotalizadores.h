#pragma once
// The totalizer events the government returns with a batch result, reached
// by their `tipo` ("S5001" ...). A batch answer creates one wrapper per
// `tot` it meets and hands it that text; the wrapper reads it into its
// read-only model. Every model is read by one routine walking tables of
// (tag, kind, member, version window), group by group, level by level.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "documents/core/vkesConversaoeSocial.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/Leitor.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial {

// The reference a batch answer keeps of each totalizer; shared ownership
// stands for the reference count.
class IEventoeSocial {
 public:
  virtual ~IEventoeSocial() = default;
  virtual std::string GetXml() const = 0;
  // A text equal to the one held gives false and reads nothing; any other
  // is kept and read at once, the result telling whether the read ended.
  virtual bool SetXml(const std::string& Value) = 0;
  virtual TTipoEvento GetTipoEvento() const = 0;
  // The wrapper itself.
  virtual IEventoeSocial& GetEvento() = 0;
};
using ITotalizadoreSocial = IEventoeSocial;

// ---- reading tables ----

inline constexpr TVersaoeSocial kPrimeiraVersao = TVersaoeSocial::ve02_04_01;
inline constexpr TVersaoeSocial kUltimaVersao = TVersaoeSocial::veS01_03_00;

// One field of a totalizer group, read only within its versions (both ends
// included).
template <typename G>
struct TCampoTotalizador {
  std::string_view Tag;
  TFormatoCampo Formato = TFormatoCampo::fcTexto;
  TMembroCampo<G> Membro{};
  TVersaoeSocial De = kPrimeiraVersao;
  TVersaoeSocial Ate = kUltimaVersao;
};

template <typename G>
constexpr TCampoTotalizador<G> CampoTot(std::string_view tag, TFormatoCampo formato, TMembroCampo<G> membro,
                                        TVersaoeSocial de = kPrimeiraVersao, TVersaoeSocial ate = kUltimaVersao) {
  return {tag, formato, membro, de, ate};
}

// A code read as text and converted; the converters that raise take no flag.
template <auto M, auto DeTexto>
constexpr TMembroCampo<descricao::GrupoDe<M>> CodigoLido() {
  using G = descricao::GrupoDe<M>;
  return {nullptr, [](G& g, const TVariant& v) {
            if constexpr (std::is_invocable_v<decltype(DeTexto), std::string_view>) {
              g.*M = DeTexto(v.AsString());
            } else {
              bool ok = false;
              g.*M = DeTexto(ok, v.AsString());
            }
          }};
}

inline bool NaVersao(TVersaoeSocial v, TVersaoeSocial de, TVersaoeSocial ate) { return v >= de && v <= ate; }

// The rows within the version, read from the reader's current group.
template <typename G, std::size_t N>
void LerCamposTot(TLeitor& L, TVersaoeSocial v, G& g, const TCampoTotalizador<G> (&campos)[N]) {
  for (const TCampoTotalizador<G>& c : campos)
    if (NaVersao(v, c.De, c.Ate)) c.Membro.Atribuir(g, L.LerCampo(c.Formato, c.Tag));
}

// The first group of the tag inside the group of the level above; its
// fields when present.
template <typename G, std::size_t N>
bool LerGrupoTot(TLeitor& L, int nivel, std::string_view tag, TVersaoeSocial v, G& g,
                 const TCampoTotalizador<G> (&campos)[N]) {
  if (L.LerGrupo(nivel, tag).empty()) return false;
  LerCamposTot(L, v, g, campos);
  return true;
}

// Occurrences 1, 2 ... of the tag until one is missing, each a new item of
// the list that lista() gives (asked only once an occurrence exists, so a
// list made on first use stays absent); depois reads the item's subgroups.
template <typename FLista, typename G, std::size_t N, typename FDepois>
void LerListaTot(TLeitor& L, int nivel, std::string_view tag, TVersaoeSocial v, FLista lista,
                 const TCampoTotalizador<G> (&campos)[N], FDepois depois) {
  for (int n = 1; !L.LerGrupo(nivel, tag, "", n).empty(); ++n) {
    G& item = lista().New();
    LerCamposTot(L, v, item, campos);
    depois(item);
  }
}

template <typename FLista, typename G, std::size_t N>
void LerListaTot(TLeitor& L, int nivel, std::string_view tag, TVersaoeSocial v, FLista lista,
                 const TCampoTotalizador<G> (&campos)[N]) {
  LerListaTot(L, nivel, tag, v, lista, campos, [](G&) {});
}

// ---- the frame ----

// What every totalizer model holds and how it is read: the version from
// the namespace, the event group, its Id and the two identification
// groups; each event reads its own groups after them.
class TEventoTotalizador {
 public:
  TEventoTotalizador() = default;
  TEventoTotalizador(const TEventoTotalizador&) = delete;
  TEventoTotalizador& operator=(const TEventoTotalizador&) = delete;
  virtual ~TEventoTotalizador() = default;

  TLeitor Leitor;
  std::string Id;
  // The text last given through SetXml.
  std::string XML;
  TVersaoeSocial Versao = kPrimeiraVersao;
  TIdeEvento5 ideEvento;
  TIdeEmpregador ideEmpregador;

  // Reads Leitor's text. Any error ends the read with false and keeps
  // what was read before it.
  bool LerXML();

 protected:
  // The event element ("evtBasesTrab").
  virtual std::string_view TagEvento() const = 0;
  // False for the one event whose namespace is not looked at.
  virtual bool LeVersao() const { return true; }
  // The level ideEvento and ideEmpregador are looked for at.
  virtual int NivelIdeEvento() const { return 2; }
  // The ideEvento fields this event reads.
  virtual void LerIdeEvento(TLeitor& L) = 0;
  // The event's own groups, the event group being at level 1.
  virtual void LerGrupos(TLeitor& L) = 0;
};

// The ideEvento fields, one table per combination the events read.
inline constexpr TCampoTotalizador<TIdeEvento5> kIdeEventoReciboApuracaoPeriodo[] = {
    CampoTot<TIdeEvento5>("nrRecArqBase", TFormatoCampo::fcTexto, Membro<&TIdeEvento5::nrRecArqBase>()),
    CampoTot<TIdeEvento5>("indApuracao", TFormatoCampo::fcTexto,
                          CodigoLido<&TIdeEvento5::IndApuracao, StrToIndApuracao>()),
    CampoTot<TIdeEvento5>("perApur", TFormatoCampo::fcTexto, Membro<&TIdeEvento5::perApur>()),
};
inline constexpr TCampoTotalizador<TIdeEvento5> kIdeEventoReciboPeriodo[] = {
    CampoTot<TIdeEvento5>("nrRecArqBase", TFormatoCampo::fcTexto, Membro<&TIdeEvento5::nrRecArqBase>()),
    CampoTot<TIdeEvento5>("perApur", TFormatoCampo::fcTexto, Membro<&TIdeEvento5::perApur>()),
};

// The wrapper seen from outside its unit: the model it holds.
class TTotalizadoreSocial : public IEventoeSocial {
 public:
  virtual const TEventoTotalizador& Evento() const = 0;
};

template <class TEvento, TTipoEvento kTipo>
class TTotalizadorDe : public TTotalizadoreSocial {
 public:
  TTotalizadorDe() : evento_(std::make_unique<TEvento>()) {}

  const TTipoEvento TipoEvento = kTipo;

  std::string GetXml() const override { return evento_->XML; }
  bool SetXml(const std::string& Value) override {
    if (Value == evento_->XML) return false;
    // A second text replaces the first reading instead of adding to it;
    // the model object stays where callers hold it.
    if (!evento_->XML.empty()) {
      std::destroy_at(evento_.get());
      std::construct_at(evento_.get());
    }
    evento_->XML = Value;
    evento_->Leitor.SetArquivo(Value);
    return evento_->LerXML();
  }
  TTipoEvento GetTipoEvento() const override { return TipoEvento; }
  IEventoeSocial& GetEvento() override { return *this; }
  const TEventoTotalizador& Evento() const override { return *evento_; }

 protected:
  TEvento& Modelo() { return *evento_; }
  const TEvento& Modelo() const { return *evento_; }

 private:
  std::unique_ptr<TEvento> evento_;
};

// ---- the tipo registry ----

using TFabricaTotalizador = std::function<std::shared_ptr<IEventoeSocial>()>;

// Starts with one row per totalizer read here; tests may add stand-ins.
std::map<std::string, TFabricaTotalizador, std::less<>>& RegistroTotalizadores();

inline void RegistrarTotalizador(std::string_view tipo, TFabricaTotalizador fabrica) {
  RegistroTotalizadores()[std::string(tipo)] = std::move(fabrica);
}

// A new wrapper for the tipo, compared exactly; null for a tipo nobody reads.
inline std::shared_ptr<IEventoeSocial> CriarTotalizador(std::string_view tipo) {
  const auto& registro = RegistroTotalizadores();
  const auto it = registro.find(tipo);
  return it == registro.end() || !it->second ? nullptr : it->second();
}

// ---- telling a totalizer apart ----

// A totalizer found in a text: its code ("S-5001") and event element.
struct TTotalizadorNoTexto {
  std::string_view Codigo;
  std::string_view Tag;
};

// The first totalizer event the text holds (its event element or its
// namespace path "/evt/<tag>/"), for saying why a text that the event list
// does not take is refused; none when it holds no totalizer.
std::optional<TTotalizadorNoTexto> TotalizadorNoTexto(std::string_view texto);

}  // namespace vero::documents::esocial
