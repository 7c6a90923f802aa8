#pragma once
// The consumer identification and the receipt-footer data a driver owns:
// what a coupon prints besides its items. The component composes the
// footer text from them and resets both after each coupon.

#include <cstdint>
#include <string>

#include "foundation/base/VozuObjectList.h"

namespace vero::fiscal_printer {

class TVozuECFConsumidor {
 public:
  TVozuECFConsumidor() = default;

  std::string Nome;
  std::string Endereco;
  std::string Documento;
  bool Enviado = false;

  bool Atribuido() const { return !Nome.empty() || !Endereco.empty() || !Documento.empty(); }
  bool GetAtribuido() const { return Atribuido(); }
  // True also when nothing is attributed: there is nothing to send.
  bool GetEnviado() const { return Enviado || !Atribuido(); }
  void SetEnviado(bool AValue) { Enviado = AValue; }

  // Trims the three; refuses an empty tax id and an address without a name.
  void AtribuiConsumidor(const std::string& CPF_CNPJ, const std::string& ANome, const std::string& AEndereco);
  void Zera();
};

class TVozuECFRodapeRestaurante {
 public:
  int32_t ECF = 0;
  int32_t CER = 0;
  int32_t COO = 0;
  std::string Mesa;
  bool Imprimir = false;
  bool ContaCliente = false;
};

class TVozuECFRodapeNotaLegalDF {
 public:
  bool ProgramaDeCredito = false;
  double ValorICMS = 0;
  double ValorISS = 0;
  bool Imprimir = false;
};

class TVozuECFRodapeImposto {
 public:
  double ValorAproximado = 0;
  double ValorAproximadoFederal = 0;
  double ValorAproximadoEstadual = 0;
  double ValorAproximadoMunicipal = 0;
  std::string Fonte;
  std::string Texto;
  bool ModoCompacto = false;
  std::string Chave;
};

// One fuel supply of the coupon.
class TZARPRodapeAbastecimento {
 public:
  int32_t Bico = 0;
  double EI = 0;  // totaliser at the start of the filling
  double EF = 0;  // and at its end
  double Volume = 0;
  bool Automatico = false;
  bool Manual = false;
};

class TZARPRodapeAbastecimentos : public vero::foundation::TVozuObjectList<TZARPRodapeAbastecimento> {
 public:
  using TVozuObjectList::TVozuObjectList;
  TZARPRodapeAbastecimento* New();
  bool Imprimir = false;
};

class TVozuECFRodape {
 public:
  TVozuECFRodape();
  TVozuECFRodape(const TVozuECFRodape&) = delete;
  TVozuECFRodape& operator=(const TVozuECFRodape&) = delete;

  std::string PreVenda;
  std::string DavOs;
  std::string Dav;
  std::string DavFarm;
  std::string NF;
  std::string Placa;
  std::string QtdeKM;
  bool MinasLegal = false;
  bool CupomMania = false;
  bool ParaibaLegal = false;

  const std::string& MD5() const { return fMD5; }
  // Drops a leading "MD-5:", "MD5:" or "MD5" (compared in upper case).
  void SetMD5(const std::string& AValue);

  TVozuECFRodapeRestaurante& Restaurante() { return fRestaurante; }
  TVozuECFRodapeNotaLegalDF& NotaLegalDF() { return fNotaLegalDF; }
  TVozuECFRodapeImposto& Imposto() { return fImposto; }
  TZARPRodapeAbastecimentos& PostoCombustivel() { return fPostoCombustivel; }
  const TVozuECFRodapeRestaurante& Restaurante() const { return fRestaurante; }
  const TVozuECFRodapeNotaLegalDF& NotaLegalDF() const { return fNotaLegalDF; }
  const TVozuECFRodapeImposto& Imposto() const { return fImposto; }
  const TZARPRodapeAbastecimentos& PostoCombustivel() const { return fPostoCombustivel; }

  // The per-coupon data; MD5, Placa, QtdeKM, the programme flags, the
  // table and account of the restaurant, the print settings of Nota Legal,
  // the tax text and the fuel list stay.
  void Limpar();

 private:
  std::string fMD5;
  TVozuECFRodapeRestaurante fRestaurante;
  TVozuECFRodapeNotaLegalDF fNotaLegalDF;
  TVozuECFRodapeImposto fImposto;
  TZARPRodapeAbastecimentos fPostoCombustivel;
};

}  // namespace vero::fiscal_printer
