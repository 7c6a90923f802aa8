#pragma once
// The real fiscal-printer component over a driver that answers from
// scripted values and records what it was asked: the translators reach the
// printer only through the component.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fiscal_printer/base/VozuECFClass.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::monitor::ecf::teste {

using vero::fiscal_printer::TVozuECFClass;
using vero::fiscal_printer::TVozuECFEstado;
using vero::fiscal_printer::TVozuECFModelo;

class TDriverFalso : public TVozuECFClass {
 public:
  using TVozuECFClass::TVozuECFClass;

  double subtotal = 50;
  int32_t ultimoItem = 7;
  std::string coo = "000123";
  // (index, description)
  std::vector<std::pair<std::string, std::string>> formas{{"01", "Dinheiro"}, {"02", "Cartao"}};
  std::vector<std::pair<std::string, std::string>> naoFiscais{{"03", "Recebimento"}};
  std::vector<std::string> chamadas;

  // No device behind it.
  void Ativar() override { chamadas.push_back("Ativar"); }
  void Desativar() override {}
  TVozuECFEstado GetEstado() override { return TVozuECFEstado::estLivre; }
  double GetSubTotal() override {
    chamadas.push_back("SubTotal");
    return subtotal;
  }
  int32_t GetNumUltimoItem() override {
    chamadas.push_back("NumUltimoItem");
    return ultimoItem;
  }
  std::string GetNumCupom() override {
    chamadas.push_back("NumCupom");
    return coo;
  }
  void CarregaFormasPagamento() override {
    TVozuECFClass::CarregaFormasPagamento();
    for (const auto& [indice, descricao] : formas) {
      auto* f = FormasPagamento().New();
      f->Indice = indice;
      f->Descricao = descricao;
    }
  }
  void CarregaComprovantesNaoFiscais() override {
    TVozuECFClass::CarregaComprovantesNaoFiscais();
    for (const auto& [indice, descricao] : naoFiscais) {
      auto* c = ComprovantesNaoFiscais().New();
      c->Indice = indice;
      c->Descricao = descricao;
    }
  }
};

class TECFFalso : public vero::fiscal_printer::TVozuECF {
 public:
  TECFFalso() { SetModelo(TVozuECFModelo::ecfBematech); }
  TDriverFalso& Driver() { return static_cast<TDriverFalso&>(ECF()); }

 protected:
  std::unique_ptr<TVozuECFClass> CriarDriver(TVozuECFModelo AModelo) override {
    if (AModelo == TVozuECFModelo::ecfNenhum) return TVozuECF::CriarDriver(AModelo);
    return std::make_unique<TDriverFalso>(this);
  }
};

// A line and what it becomes, or the message it fails with.
struct Caso {
  const char* linha;
  const char* saida;
};
struct CasoErro {
  const char* linha;
  const char* mensagem;
};
inline std::ostream& operator<<(std::ostream& os, const Caso& c) { return os << c.linha; }
inline std::ostream& operator<<(std::ostream& os, const CasoErro& c) { return os << c.linha; }

// The message of the run time's error the call raises; "(nenhum erro)"
// when it raises none.
inline std::string MensagemDoErro(const std::function<void()>& AChamada) {
  try {
    AChamada();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "(nenhum erro)";
}

}  // namespace vero::monitor::ecf::teste
