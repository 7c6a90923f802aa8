#include "monitor/app/MapaChaves.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/app/paginas/Paginas.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

using enum TTipoMapa;


std::string NomeIndice(std::string_view secao, std::string_view chave) {
  std::string r = vero::rtl::UpperCase(secao);
  r += '\0';
  r += vero::rtl::UpperCase(chave);
  return r;
}

// The store's rows by section and key, case-blind, the first row of a name
// kept: every map entry is looked up on each load and save, and a walk of
// every row per entry made both quadratic.
const std::unordered_map<std::string, const TChaveConfig*>& IndiceChaves() {
  static const auto indice = [] {
    std::unordered_map<std::string, const TChaveConfig*> r;
    for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
      for (const TChaveConfig& chave : grupo()) r.emplace(NomeIndice(chave.Secao, chave.Chave), &chave);
    }
    return r;
  }();
  return indice;
}

// The position of one of the map's own entries, or none.
std::optional<size_t> PosicaoNoMapa(const TMapaChave& entrada) {
  const std::span<const TMapaChave> mapa = MapaChaves();
  const std::less<const TMapaChave*> antes;
  if (antes(&entrada, mapa.data()) || !antes(&entrada, mapa.data() + mapa.size())) return std::nullopt;
  return static_cast<size_t>(&entrada - mapa.data());
}

const TChaveConfig* ChaveDe(const TMapaChave& entrada) {
  const auto& indice = IndiceChaves();
  auto it = indice.find(NomeIndice(entrada.Secao, entrada.Chave));
  return it == indice.end() ? nullptr : it->second;
}

TCampoConfig Campo(TMonitorConfig& config, const TMapaChave& entrada) {
  // The map's own entries have their row found once, beside the map.
  static const std::vector<const TChaveConfig*> porEntrada = [] {
    std::vector<const TChaveConfig*> v;
    for (const TMapaChave& e : MapaChaves()) v.push_back(ChaveDe(e));
    return v;
  }();
  const std::optional<size_t> posicao = PosicaoNoMapa(entrada);
  const TChaveConfig* chave = posicao ? porEntrada[*posicao] : ChaveDe(entrada);
  if (chave != nullptr) return chave->Campo(config);
  throw vero::rtl::Exception("Chave " + std::string(entrada.Secao) + "." + std::string(entrada.Chave) +
                             " não existe na configuração");
}

std::string ComoTexto(const TCampoConfig& campo) {
  if (auto* t = std::get_if<std::string*>(&campo)) return **t;
  if (auto* i = std::get_if<int32_t*>(&campo)) return vero::rtl::IntToStr(**i);
  if (auto* r = std::get_if<double*>(&campo)) return vero::rtl::FloatToStr(**r);
  return **std::get_if<bool*>(&campo) ? "1" : "0";
}

void DoTexto(const TCampoConfig& campo, const std::string& texto) {
  if (auto* t = std::get_if<std::string*>(&campo)) {
    **t = texto;
  } else if (auto* i = std::get_if<int32_t*>(&campo)) {
    **i = vero::rtl::StrToIntDef(vero::rtl::Trim(texto), **i);
  } else if (auto* r = std::get_if<double*>(&campo)) {
    **r = vero::rtl::StrToFloatDef(vero::rtl::Trim(texto), **r);
  } else {
    **std::get_if<bool*>(&campo) = vero::rtl::StartsStr("1", texto);
  }
}

int ComoInteiro(const TCampoConfig& campo) {
  if (auto* i = std::get_if<int32_t*>(&campo)) return **i;
  if (auto* b = std::get_if<bool*>(&campo)) return **b ? 1 : 0;
  if (auto* r = std::get_if<double*>(&campo)) return static_cast<int>(**r);
  return vero::rtl::StrToIntDef(**std::get_if<std::string*>(&campo), 0);
}

void DoInteiro(const TCampoConfig& campo, int valor) {
  if (auto* i = std::get_if<int32_t*>(&campo)) {
    **i = valor;
  } else if (auto* b = std::get_if<bool*>(&campo)) {
    **b = valor != 0;
  } else if (auto* r = std::get_if<double*>(&campo)) {
    **r = valor;
  } else {
    **std::get_if<std::string*>(&campo) = vero::rtl::IntToStr(valor);
  }
}

bool ComoBooleano(const TCampoConfig& campo) {
  if (auto* b = std::get_if<bool*>(&campo)) return **b;
  return ComoInteiro(campo) != 0;
}

std::string TextoDoControle(const TControle& c) {
  if (auto* e = dynamic_cast<const TEdit*>(&c)) return e->Text();
  if (auto* cb = dynamic_cast<const TComboBox*>(&c)) return cb->Text();
  if (auto* m = dynamic_cast<const TMemo*>(&c)) return m->Text();
  throw vero::rtl::Exception("Controle " + c.Name() + " não tem texto");
}

void DefinirTextoDoControle(TControle& c, const std::string& texto) {
  if (auto* e = dynamic_cast<TEdit*>(&c)) {
    e->SetText(texto);
  } else if (auto* cb = dynamic_cast<TComboBox*>(&c)) {
    cb->SetText(texto);
  } else if (auto* m = dynamic_cast<TMemo*>(&c)) {
    m->SetText(texto);
  } else {
    throw vero::rtl::Exception("Controle " + c.Name() + " não tem texto");
  }
}

// The memo's lines joined by CR LF, without a break after the last one.
std::string TextoDoMemo(const TMemo& memo) {
  std::string texto;
  for (int i = 0; i < memo.Lines().Count(); ++i) {
    if (i > 0) texto += "\r\n";
    texto += memo.Lines()[i];
  }
  return texto;
}

TControle& Controle(const TControles& controles, const TMapaChave& entrada) {
  // The map's own entries keep their control in a slot of the controls.
  const std::optional<size_t> posicao = PosicaoNoMapa(entrada);
  TControle* c = posicao ? controles.EncontrarNaPosicao(*posicao, entrada.Controle) : controles.Encontrar(entrada.Controle);
  if (c == nullptr) throw vero::rtl::Exception("Controle " + std::string(entrada.Controle) + " não encontrado");
  return *c;
}

// The control the entry has already found, as the kind it must be (the
// same refusal as TControles::Obter, without a second look-up).
template <class T>
T& Como(TControle& c, std::string_view nome) {
  if (auto* t = dynamic_cast<T*>(&c)) return *t;
  throw vero::rtl::Exception("Controle " + std::string(nome) + " de outro tipo");
}
template <class T>
const T& Como(const TControle& c, std::string_view nome) {
  return Como<T>(const_cast<TControle&>(c), nome);
}

// The box that shows the same key the other way round, when there is one.
const TMapaChave* BoxOposta(const TMapaChave& entrada) {
  // Few rows are unticked boxes: looked for among those only, not the map.
  static const std::vector<const TMapaChave*> desmarcados = [] {
    std::vector<const TMapaChave*> v;
    for (const TMapaChave& m : MapaChaves()) {
      if (m.Tipo == Desmarcado) v.push_back(&m);
    }
    return v;
  }();
  for (const TMapaChave* m : desmarcados) {
    if (vero::rtl::SameText(m->Secao, entrada.Secao) && vero::rtl::SameText(m->Chave, entrada.Chave)) return m;
  }
  return nullptr;
}

}  // namespace

std::span<const TMapaChave> MapaChaves() {
  static const std::vector<TMapaChave> mapa = [] {
    std::vector<TMapaChave> m;
    for (auto pagina : Paginas()) {
      auto entradas = pagina().Mapa;
      m.insert(m.end(), entradas.begin(), entradas.end());
    }
    return m;
  }();
  return mapa;
}

std::span<const TMapaChave* const> EntradasDaSecao(std::string_view secao) {
  // Each section's load and save walked the whole map for its entries.
  static const auto porSecao = [] {
    std::unordered_map<std::string_view, std::vector<const TMapaChave*>> r;
    for (const TMapaChave& e : MapaChaves()) r[e.Secao].push_back(&e);
    return r;
  }();
  auto it = porSecao.find(secao);
  if (it == porSecao.end()) return {};
  return it->second;
}

void CarregarChaveMapa(TMonitorConfig& config, TControles& controles, const TMapaChave& entrada) {
  const TCampoConfig campo = Campo(config, entrada);
  TControle& c = Controle(controles, entrada);
  switch (entrada.Tipo) {
    case Texto:
    case TextoInteiro:
    case TextoReal:
      DefinirTextoDoControle(c, ComoTexto(campo));
      break;
    case Marcado:
      Como<TCheckBox>(c, entrada.Controle).SetChecked(ComoBooleano(campo));
      break;
    case Desmarcado:
      Como<TCheckBox>(c, entrada.Controle).SetChecked(!ComoBooleano(campo));
      break;
    case Item:
      Como<TComboBox>(c, entrada.Controle).SetItemIndex(ComoInteiro(campo));
      break;
    case ItemMaisUm:
      Como<TComboBox>(c, entrada.Controle).SetItemIndex(ComoInteiro(campo) + 1);
      break;
    case ItemPorTexto:
    case ItemPorTextoOuUltimo: {
      auto& combo = Como<TComboBox>(c, entrada.Controle);
      const std::string texto = ComoTexto(campo);
      int indice = -1;
      for (int i = 0; i < combo.Items().Count() && indice < 0; ++i) {
        if (combo.Items()[i] == texto) indice = i;
      }
      if (indice < 0 && entrada.Tipo == ItemPorTextoOuUltimo) indice = combo.Items().Count() - 1;
      combo.SetItemIndex(indice);
      break;
    }
    case ItemRadio:
      Como<TRadioGroup>(c, entrada.Controle).SetItemIndex(ComoInteiro(campo));
      break;
    case ItemCheck:
      Como<TCheckGroup>(c, entrada.Controle).SetChecked(entrada.Indice, ComoBooleano(campo));
      break;
    case Valor:
      if (auto* real = dynamic_cast<TFloatSpinEdit*>(&c)) {
        const double* valor = std::holds_alternative<double*>(campo) ? std::get<double*>(campo) : nullptr;
        real->SetValue(valor ? *valor : ComoInteiro(campo));
      } else {
        Como<TSpinEdit>(c, entrada.Controle).SetValue(ComoInteiro(campo));
      }
      break;
    case Linhas:
      Como<TMemo>(c, entrada.Controle).SetText(vero::foundation::StringToBinaryString(ComoTexto(campo)));
      break;
    case TextoLinhas:
      Como<TEdit>(c, entrada.Controle).SetText(vero::foundation::StringToBinaryString(ComoTexto(campo)));
      break;
    case ItemZeroUm:
      Como<TComboBox>(c, entrada.Controle).SetItemIndex(ComoInteiro(campo) == 0 ? 1 : 0);
      break;
  }
}

void GravarChaveMapa(TMonitorConfig& config, const TControles& controles, const TMapaChave& entrada) {
  const TCampoConfig campo = Campo(config, entrada);
  const TControle& c = Controle(controles, entrada);
  switch (entrada.Tipo) {
    case Texto:
    case TextoInteiro:
    case TextoReal:
      DoTexto(campo, TextoDoControle(c));
      break;
    case Marcado: {
      bool valor = Como<TCheckBox>(c, entrada.Controle).Checked();
      // Two boxes of one key: unticking the one that was ticked leaves both
      // unticked, and the two then read differently; the one that differs
      // from the key is the one the person changed.
      if (const TMapaChave* oposta = BoxOposta(entrada)) {
        const bool pelaOposta = !controles.Obter<TCheckBox>(oposta->Controle).Checked();
        if (pelaOposta != valor && ComoBooleano(campo) == valor) valor = pelaOposta;
      }
      DoInteiro(campo, valor ? 1 : 0);
      break;
    }
    case Desmarcado:
      break;  // written with its ticked pair
    case Item:
      DoInteiro(campo, Como<TComboBox>(c, entrada.Controle).ItemIndex());
      break;
    case ItemMaisUm:
      DoInteiro(campo, Como<TComboBox>(c, entrada.Controle).ItemIndex() - 1);
      break;
    case ItemPorTexto:
    case ItemPorTextoOuUltimo:
      DoTexto(campo, Como<TComboBox>(c, entrada.Controle).Text());
      break;
    case ItemRadio:
      DoInteiro(campo, Como<TRadioGroup>(c, entrada.Controle).ItemIndex());
      break;
    case ItemCheck:
      DoInteiro(campo, Como<TCheckGroup>(c, entrada.Controle).Checked(entrada.Indice) ? 1 : 0);
      break;
    case Valor:
      if (auto* real = dynamic_cast<const TFloatSpinEdit*>(&c)) {
        if (auto* r = std::get_if<double*>(&campo)) {
          **r = real->Value();
        } else {
          DoInteiro(campo, static_cast<int>(real->Value()));
        }
      } else {
        DoInteiro(campo, Como<TSpinEdit>(c, entrada.Controle).Value());
      }
      break;
    case Linhas:
      DoTexto(campo, vero::foundation::BinaryStringToString(TextoDoMemo(Como<TMemo>(c, entrada.Controle))));
      break;
    case TextoLinhas:
      DoTexto(campo, vero::foundation::BinaryStringToString(Como<TEdit>(c, entrada.Controle).Text()));
      break;
    case ItemZeroUm:
      DoInteiro(campo, Como<TComboBox>(c, entrada.Controle).ItemIndex() == 0 ? 1 : 0);
      break;
  }
}

void CarregarSecaoMapa(TMonitorConfig& config, TControles& controles, std::string_view secao, bool canais) {
  for (const TMapaChave* entrada : EntradasDaSecao(secao)) {
    if (entrada->SoCanais && !canais) continue;
    CarregarChaveMapa(config, controles, *entrada);
  }
}

void GravarSecaoMapa(TMonitorConfig& config, const TControles& controles, std::string_view secao) {
  for (const TMapaChave* entrada : EntradasDaSecao(secao)) GravarChaveMapa(config, controles, *entrada);
}

namespace {

// What a control shows, as one text.
std::string EstadoDoControle(const TControle& c) {
  if (auto* cb = dynamic_cast<const TComboBox*>(&c)) return std::to_string(cb->ItemIndex()) + '\x1e' + cb->Text();
  if (auto* e = dynamic_cast<const TEdit*>(&c)) return e->Text();
  if (auto* m = dynamic_cast<const TMemo*>(&c)) return TextoDoMemo(*m);
  if (auto* x = dynamic_cast<const TCheckBox*>(&c)) return x->Checked() ? "1" : "0";
  if (auto* r = dynamic_cast<const TRadioGroup*>(&c)) return std::to_string(r->ItemIndex());
  if (auto* g = dynamic_cast<const TCheckGroup*>(&c)) {
    std::string bits;
    for (int i = 0; i < g->Items().Count(); ++i) bits += g->Checked(i) ? '1' : '0';
    return bits;
  }
  if (auto* f = dynamic_cast<const TFloatSpinEdit*>(&c)) return vero::rtl::FloatToStr(f->Value());
  if (auto* n = dynamic_cast<const TSpinEdit*>(&c)) return std::to_string(n->Value());
  return {};
}

// Every control of a key, the key's first entry standing for it.
using TChavesDoMapa = std::vector<std::pair<const TMapaChave*, std::vector<const TMapaChave*>>>;
const TChavesDoMapa& ChavesDoMapa() {
  static const TChavesDoMapa chaves = [] {
    TChavesDoMapa r;
    std::unordered_map<std::string, size_t> posicao;
    for (const TMapaChave& e : MapaChaves()) {
      const auto [it, nova] = posicao.emplace(NomeIndice(e.Secao, e.Chave), r.size());
      if (nova) r.push_back({&e, {}});
      r[it->second].second.push_back(&e);
    }
    return r;
  }();
  return chaves;
}

std::string EstadoDaChave(const TControles& controles, const std::vector<const TMapaChave*>& entradas) {
  std::string estado;
  for (const TMapaChave* e : entradas) {
    const TControle* c = controles.Encontrar(e->Controle);
    estado += c != nullptr ? EstadoDoControle(*c) : std::string();
    estado += '\x1f';
  }
  return estado;
}

}  // namespace

void TRetratoCarga::Tirar(TMonitorConfig& config, const TControles& controles) {
  fChaves.clear();
  for (const auto& [primeira, entradas] : ChavesDoMapa()) {
    const TCampoConfig campo = Campo(config, *primeira);
    TChave chave{primeira, {}, EstadoDaChave(controles, entradas)};
    std::visit([&chave](auto* valor) { chave.lido = *valor; }, campo);
    fChaves.push_back(std::move(chave));
  }
}

void TRetratoCarga::Repor(TMonitorConfig& config, const TControles& controles) const {
  if (fChaves.empty()) return;
  const TChavesDoMapa& chaves = ChavesDoMapa();
  for (size_t i = 0; i < fChaves.size() && i < chaves.size(); ++i) {
    const TChave& chave = fChaves[i];
    if (EstadoDaChave(controles, chaves[i].second) != chave.estado) continue;
    const TCampoConfig campo = Campo(config, *chave.primeira);
    std::visit(
        [&chave](auto* valor) {
          using T = std::remove_pointer_t<decltype(valor)>;
          if (const T* lido = std::get_if<T>(&chave.lido)) *valor = *lido;
        },
        campo);
  }
}

}  // namespace vero::monitor
