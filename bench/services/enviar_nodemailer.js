// Sends N messages with the given attachment to a local SMTP server, one
// connection per message and the attachment read from its file for each,
// the way the mail component sends them.
const nodemailer = require("nodemailer");

const [porta, total, anexo] = process.argv.slice(2);
const transporte = nodemailer.createTransport({ host: "127.0.0.1", port: Number(porta), secure: false, ignoreTLS: true });

(async () => {
  for (let i = 0; i < Number(total); i++) {
    await transporte.sendMail({
      from: "\"Loja\" <loja@vero.test>",
      to: "cliente@vero.test",
      subject: "Nota fiscal " + i,
      text: "Segue a nota.",
      attachments: [{ filename: "nota.pdf", path: anexo }],
    });
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
