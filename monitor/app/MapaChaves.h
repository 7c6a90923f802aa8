#pragma once
// The configuration key-to-control map: which control of the main window
// shows which key of the store, and how the value is put into it. The
// loader walks it from the store to the controls, section by section; the
// save walks it back. The store's own key tables give the field of a key.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vero::monitor {

class TControles;
class TMonitorConfig;

enum class TTipoMapa {
  Texto,         // the control's text
  TextoInteiro,  // the integer as decimal text
  TextoReal,     // the number in the default float format
  Marcado,       // the tick of a check box or radio button
  Desmarcado,    // the tick with the opposite value (saved with its Marcado pair)
  Item,          // the combo's item index
  ItemMaisUm,    // the combo's item index, one past the value
  ItemPorTexto,  // the first item of that text (-1 when none)
  ItemPorTextoOuUltimo,  // as ItemPorTexto, the last item when none
  ItemRadio,     // the radio group's item
  ItemCheck,     // one box of a check group (Indice)
  Valor,         // a spin edit's value
  Linhas,        // a memo's text, control bytes as \xHH in the store
  TextoLinhas,   // an edit's text, control bytes as \xHH in the store
  ItemZeroUm,    // item 1 for a value 0, item 0 for any other; back 1 for item 0, else 0
};

struct TMapaChave {
  std::string_view Secao;
  std::string_view Chave;
  std::string_view Controle;
  TTipoMapa Tipo;
  // Set only by the channel set-up of the loader.
  bool SoCanais = false;
  int Indice = 0;
};

std::span<const TMapaChave> MapaChaves();
// The entries of one section (the name as the map spells it), in map order.
std::span<const TMapaChave* const> EntradasDaSecao(std::string_view secao);

// Store → controls for every entry of the section, in map order (entries
// marked SoCanais only when canais is set). Raises for a key the store
// does not know or a control the window lacks.
void CarregarSecaoMapa(TMonitorConfig& config, TControles& controles, std::string_view secao, bool canais = false);
// Controls → store for every entry of the section that is written back.
void GravarSecaoMapa(TMonitorConfig& config, const TControles& controles, std::string_view secao);

// One entry either way.
void CarregarChaveMapa(TMonitorConfig& config, TControles& controles, const TMapaChave& entrada);
void GravarChaveMapa(TMonitorConfig& config, const TControles& controles, const TMapaChave& entrada);

// What a load left in the controls of every mapped key, with the value it
// read: a key whose controls still show the same at a save is written back
// as it was read, also a value no item or box can show (a printer the list
// lacks, no item chosen) and one the components showed their own way.
class TRetratoCarga {
 public:
  void Tirar(TMonitorConfig& config, const TControles& controles);
  // After the controls were copied into config.
  void Repor(TMonitorConfig& config, const TControles& controles) const;

 private:
  struct TChave {
    const TMapaChave* primeira;
    std::variant<bool, int32_t, double, std::string> lido;
    std::string estado;
  };
  std::vector<TChave> fChaves;
};

}  // namespace vero::monitor
