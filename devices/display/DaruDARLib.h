#pragma once
// The displays reached through the maker's library: one entry point per
// library function, looked up on activation and emptied on unloading.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "devices/display/DaruDARClass.h"

namespace vero::devices {

class TDaruDARLib : public TDaruDARClass {
 public:
  ~TDaruDARLib() override;
  void Ativar() override;
  void Desativar() override;

 protected:
  // Function names in loading order; the first is the open call.
  TDaruDARLib(vero::rtl::TComponent* AOwner, std::string_view ABiblioteca, std::vector<std::string_view> AFuncoes);
  void* Entrada(std::size_t i) const { return fEntradas[i]; }
  template <typename F>
  F Funcao(std::size_t i) const {
    return reinterpret_cast<F>(fEntradas[i]);
  }
  void CarregarBiblioteca();
  void DescarregarBiblioteca();
  // Runs before the library is released (a function of the library).
  virtual void AntesDeDescarregar() {}
  // The text as the library expects it, zero-terminated.
  static std::string TextoAnsi(const std::string& ATexto);

 private:
  std::string ArquivoBiblioteca() const;
  std::string fBiblioteca;
  // The file the entry points came from, while any is loaded.
  std::string fArquivo;
  std::vector<std::string_view> fFuncoes;
  std::vector<void*> fEntradas;
};

class TDaruDARGertecTEClib : public TDaruDARLib {
 public:
  void Desativar() override;
  void LimparDisplay() override;
  void PosicionarCursor(int32_t Linha, int32_t Coluna) override;
  void Escrever(const std::string& Texto) override;

 protected:
  TDaruDARGertecTEClib(vero::rtl::TComponent* AOwner, std::string_view ABiblioteca, std::string_view AAbrir,
                       std::string_view AFechar);
};

class TDaruDARGertecTEC65lib : public TDaruDARGertecTEClib {
 public:
  explicit TDaruDARGertecTEC65lib(vero::rtl::TComponent* AOwner);
};

class TDaruDARGertecTEC55lib : public TDaruDARGertecTEClib {
 public:
  explicit TDaruDARGertecTEC55lib(vero::rtl::TComponent* AOwner);
};

class TDaruDARSmakTecladoLib : public TDaruDARLib {
 public:
  explicit TDaruDARSmakTecladoLib(vero::rtl::TComponent* AOwner);
  void LimparDisplay() override;
  void LimparLinha(int32_t Linha) override;
  void PosicionarCursor(int32_t Linha, int32_t Coluna) override;
  void Escrever(const std::string& Texto) override;

 protected:
  void AntesDeDescarregar() override;
};

}  // namespace vero::devices
