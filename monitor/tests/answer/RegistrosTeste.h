#pragma once
// Answer classes for the tests: one property of every kind, and records
// with nested objects, collections, lists and arrays.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/answer/VozuRtti.h"

namespace vero::monitor::teste {

enum class TStatus : uint8_t { stNenhum, stAutorizado, stCancelado };

inline constexpr std::string_view cNomesOpcoes[] = {"opImprimir", "opEnviar", "opSalvar"};
inline constexpr TTypeInfo cTipoOpcoes = TipoConjunto("TOpcoes", cNomesOpcoes, TOrdType::otUByte);

// Every kind of published property.
class TTipos : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  explicit TTipos(TVozuLibRespostaTipo tipo, std::string secao = "Tipos")
      : TVozuLibRespostaBase(std::move(secao), tipo, TVozuLibCodificacao::codUTF8) {}

  std::string Texto;
  int32_t Inteiro = 0;
  uint32_t SemSinal = 0;
  int64_t Grande = 0;
  TStatus Status = TStatus::stNenhum;
  bool Ativo = false;
  uint8_t Opcoes = 0;  // set of cNomesOpcoes
  double Aliquota = 0;
  vero::rtl::Currency Valor;
  vero::rtl::TDateTime Data = 0;
  vero::rtl::TDateTime Hora = 0;
  vero::rtl::TDateTime DataHora = 0;
  char Letra = 'A';          // not written
  uint64_t Contador = 0;     // not written
  // Computed by a getter.
  std::string Resumo() const { return Texto + "/" + std::to_string(Inteiro); }
  // Write-only.
  void SetSenha(const std::string& senha) { fSenha = senha; }

 private:
  std::string fSenha;
};

// A value in every property of TTipos.
void PreencherTipos(TTipos& t);

class TEndereco : public TRttiObject {
 public:
  VERO_PUBLISHED_PROPERTIES
  std::string Cidade;
  std::string CNPJ;
};

class TSubItem : public TRttiObject {
 public:
  VERO_PUBLISHED_PROPERTIES
  int Codigo = 0;
};

class TItem : public TRttiObject {
 public:
  VERO_PUBLISHED_PROPERTIES
  std::string Descricao;
  TCollection<TSubItem> SubItens;
};

class TEvento : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  explicit TEvento(std::string secao, TVozuLibRespostaTipo tipo = TVozuLibRespostaTipo::resINI,
                   TVozuLibCodificacao codificacao = TVozuLibCodificacao::codUTF8)
      : TVozuLibRespostaBase(std::move(secao), tipo, codificacao) {}
  int CStat = 0;
  std::string XMotivo;
};

// Nesting of every shape.
class TRetorno : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  explicit TRetorno(TVozuLibRespostaTipo tipo)
      : TVozuLibRespostaBase("Retorno", tipo, TVozuLibCodificacao::codUTF8) {}

  int CStat = 0;
  std::string XMotivo;
  TCollection<TItem> Itens;
  std::unique_ptr<TEndereco> Endereco;   // other object
  TEndereco* Vazio = nullptr;            // holds nothing
  std::unique_ptr<TEvento> Protocolo;    // answer record
  TObjectList<TRttiObject> Eventos;      // records and plain objects
  std::vector<std::unique_ptr<TRttiObject>> Anexos;  // array: INI only
};

// An array of numbers: INI refuses it.
class TComNumeros : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  explicit TComNumeros(TVozuLibRespostaTipo tipo)
      : TVozuLibRespostaBase("Numeros", tipo, TVozuLibCodificacao::codUTF8) {}
  std::vector<int> Numeros;
  std::array<std::string, 2> Pares{"a", "b"};
  std::vector<std::vector<int>> Vetores() const { return fVetores; }
  std::vector<std::vector<int>> fVetores;
};

}  // namespace vero::monitor::teste
