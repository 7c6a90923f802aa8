#pragma once
// The boleto integration service that registers and manages billets with
// whatever bank the assignor's account there is bound to: chosen by the
// assignor's integrator setting, it serves every bank type. Before every
// request the assignor's account at the service is found or created; an
// inclusion or change of a billet the service already holds is not sent.
// The API token (the assignor's client secret) goes as a bearer token.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "boleto/webservices/BoletoWSREST.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::foundation {
class TVozuJSONObject;
}

namespace vero::boleto::ws {

// The body of an inclusion; every member is written whatever its value.
struct TBankBillet {
  int32_t bank_billet_account_id = 0;
  vero::rtl::Currency amount;
  vero::rtl::TDateTime expire_at = 0;
  std::string customer_person_name, customer_cnpj_cpf, customer_state, customer_city_name, customer_zipcode,
      customer_address, customer_address_complement, customer_address_number, customer_email, customer_email_cc,
      customer_neighborhood;
  int32_t interest_type = 0, interest_days_type = 0, fine_type = 0, discount_type = 0, charge_type = 0,
          dispatch_type = 0;
  std::string document_type, acceptance, our_number;
  bool prevent_registration = false, ignore_email = false, ignore_sms = false, ignore_whatsapp = false;
  std::string pix_txid;
  bool prevent_pix = false;
  int32_t instructions_mode = 0;
  double interest_Percentage = 0;
  std::string instructions;
  vero::rtl::TDateTime document_date = 0;
  std::string document_number;

  std::string ToJsonString() const;
};

// One billet of a list answer; a missing or null member reads as zero,
// empty, no date or false.
struct TBankBilletRetJSON {
  int32_t id = 0, customer_mobile_local_code = 0, customer_mobile_number = 0, fine_type = 0, days_for_fine = 0,
          interest_type = 0, days_for_interest = 0, discount_type = 0, days_for_revoke = 0, payment_count = 0,
          bank_billet_account_id = 0;
  std::string uid, description, status, registration_status, customer_person_name, customer_cnpj_cpf,
      customer_address, customer_state, customer_neighborhood, customer_zipcode, customer_address_number,
      customer_address_complement, customer_phone_number, customer_email, customer_email_cc, customer_nickname,
      customer_notes, customer_city_name, url, meta, notes, beneficiary_name, beneficiary_cnpj_cpf,
      beneficiary_address, beneficiary_assignor_code, guarantor_name, guarantor_cnpj_cpf, payment_place,
      instructions, document_type, document_number, acceptance, processed_our_number, processed_our_number_raw,
      bank_contract_slug, agency_number, agency_digit, account_number, account_digit;
  vero::rtl::TDateTime expire_at = 0, paid_at = 0, discount_limit_date = 0, document_date = 0;
  bool customer_ignore_email = false, customer_ignore_sms = false, created_via_api = false;
  vero::rtl::Currency paid_amount, amount, fine_for_delay, fine_percentage, fine_value, late_payment_interest,
      interest_daily_value, interest_daily_percentage, interest_monthly_percentage, discount_value,
      discount_percentage;
};

class TBankBilletRetJSONList {
 public:
  void Add(std::unique_ptr<TBankBilletRetJSON> ARegistro) { fItens.push_back(std::move(ARegistro)); }
  int Count() const { return static_cast<int>(fItens.size()); }
  const TBankBilletRetJSON& operator[](int AIndice) const { return *fItens.at(static_cast<size_t>(AIndice)); }

 private:
  std::vector<std::unique_ptr<TBankBilletRetJSON>> fItens;
};

// The assignor's billet account at the service, found or created when
// built (over an HTTP client of its own).
class TRetornoCarteira {
 public:
  TRetornoCarteira(TVidoZizave* ABoleto, const std::string& AURLBase);
  const std::string& account_uid() const { return fAccountUid; }
  void set_account_uid(const std::string& AValor) { fAccountUid = AValor; }
  int32_t bank_billet_account_id() const { return fId; }
  void set_bank_billet_account_id(int32_t AValor) { fId = AValor; }
  const std::string& URLBase() const { return fURLBase; }

 private:
  std::string fURLBase;
  std::string fAccountUid;
  int32_t fId = 0;
};

// Whether the service already holds the title's billet, asked when built.
class TConsultaBoleto {
 public:
  TConsultaBoleto(TVidoZizave* ABoleto, TVozuTitulo* ATitulo, const std::string& AURLBase);
  bool Encontrado() const { return fEncontrado; }
  void SetEncontrado(bool AValor) { fEncontrado = AValor; }
  const std::string& URLBase() const { return fURLBase; }

 private:
  std::string fURLBase;
  bool fEncontrado = false;
};

// Text that is no JSON, or not of the kind read, raises the JSON reader's
// error.
class TSerializadorParametrosEnvioERetornoBankBilletJSON {
 public:
  static std::unique_ptr<TBankBilletRetJSONList> LerListaBankBillet(const std::string& ATexto);
  static void LerRetornoCarteira(const std::string& ATexto, TRetornoCarteira& ACarteira);
  static std::unique_ptr<vero::foundation::TVozuJSONObject> GerarPayloadCarteira(TVidoZizave* ABoleto);
  static void LerConsultaBoleto(const std::string& ATexto, TConsultaBoleto& AConsulta);
};

// The inclusion body of a title.
TBankBillet GerarBankBillet(TVidoZizave* ABoleto, TVozuTitulo* ATitulo);
// The service's document type of a title's kind ("99" when unknown).
std::string TipoDocumentoKobana(const std::string& ASigla);

class TBoletoW_Kobana : public TBoletoWSREST {
 public:
  explicit TBoletoW_Kobana(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Kobana"; }

  std::string GerarRemessa() override;
  bool Enviar() override;
  void Authorization() override;
  void DefinirContentType() override;
  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;

  // The list query of the current title, or of the billets updated since
  // yesterday without one.
  std::string MontarFiltroConsulta() const;

 private:
  // The environment's base address, with the path emptied.
  std::string DefinirBase();
  void ObterCarteira();
  bool BoletoJaRegistrado();
  int32_t ObterIdBoleto();
  std::string GerarAlteracao() const;
  // Where the last request went; the endpoint table is emptied by the send.
  std::string fUltimaURL;
};

class TRetornoEnvio_Kobana : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_Kobana"; }

  bool LerListaRetorno() override;
  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool RetornoEnvio(int AIndex) override { return TRetornoEnvioREST::RetornoEnvio(AIndex); }
};

std::unique_ptr<TBoletoWSClass> CriarClienteKobana(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorKobana(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
