<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
    <context>
        <name>StatusbarZorv</name>
        <message>
            <source>%0:d of %1:d</source>
            <translation>%0:d من %1:d</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>استعراض</translation>
        </message>
        <message>
            <source>CAP</source>
            <translation>CAP</translation>
        </message>
        <message>
            <source>Calc Fialds</source>
            <translation>حقول محسوبة</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>تحرير</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>تصفية</translation>
        </message>
        <message>
            <source>INS</source>
            <translation>INS</translation>
        </message>
        <message>
            <source>Inactive</source>
            <translation>غير نشط</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>إدراج</translation>
        </message>
        <message>
            <source>NUM</source>
            <translation>NUM</translation>
        </message>
        <message>
            <source>Set Key</source>
            <translation>تعيين مفتاح</translation>
        </message>
    </context>
    <context>
        <name>TPanelStyle</name>
        <message>
            <source>Caps Key</source>
            <translation>مفتاح Caps Lock</translation>
        </message>
        <message>
            <source>Dataset State</source>
            <translation>حالة مجموعة البيانات</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>التاريخ</translation>
        </message>
        <message>
            <source>Field Value</source>
            <translation>قيمة الحقل</translation>
        </message>
        <message>
            <source>Insert Key</source>
            <translation>مفتاح Insert</translation>
        </message>
        <message>
            <source>Num Lock Key</source>
            <translation>مفتاح Num Lock</translation>
        </message>
        <message>
            <source>Owner Draw</source>
            <translation>رسم مخصص</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>تقدم</translation>
        </message>
        <message>
            <source>Record Count</source>
            <translation>موضع السجل</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>نص</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>الوقت</translation>
        </message>
    </context>
    <context>
        <name>StatusbarSpoken</name>
        <message>
            <source>%s off</source>
            <translation>%s معطّل</translation>
        </message>
        <message>
            <source>%s on</source>
            <translation>%s مفعّل</translation>
        </message>
        <message>
            <source>%0:s: %1:s</source>
            <translation>%0:s: %1:s</translation>
        </message>
        <message>
            <source>. </source>
            <translation>. </translation>
        </message>
        <message>
            <source>Caps Lock</source>
            <translation>قفل الأحرف الكبيرة</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>مفتاح الإدراج</translation>
        </message>
        <message>
            <source>Num Lock</source>
            <translation>قفل الأرقام</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>التقدّم</translation>
        </message>
    </context>
</TS>
